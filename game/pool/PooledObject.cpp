#include "game/pool/PooledObject.h"

#include "engine/rx/Rx.h"
#include "engine/scene/GameObject.h"
#include "game/pool/PoolManager.h"
#include "game/core/Needed.h"

namespace stackshot {

void PooledObject::Spawn(std::string_view pool, engine::Vector3 position, engine::Quaternion rotation) {
    poolName.assign(pool);
    lifeTimer_.Dispose();  // a lifetime counts from the latest spawn
    transform().SetPosition(position);
    transform().SetRotation(rotation);
    gameObject().SetActive(true);
    if (lifeTime <= 0) return;
    // Disposed when this component is disabled or destroyed, so `this` outlives it.
    lifeTimer_ = engine::rx::Timer(lifeTime).Subscribe([this] { Kill(); });
    lifeTimer_.AddTo(*this);
}

void PooledObject::Kill() {
    if (auto* pools = Needed<PoolManager>("PooledObject", "PoolManager")) pools->ReturnToPool(gameObject(), 0);
}

void PooledObject::OnDisable() { lifeTimer_.Dispose(); }

}  // namespace stackshot
