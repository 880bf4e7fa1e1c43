#include "game/runner/ForceBackOnTouch.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/combat/IForceable.h"

namespace stackshot {

void ForceBackOnTouch::OnTriggerEnter(engine::Collider& other) {
    if (!Enable || (workOnce && worked)) return;
    engine::GameObject& target = other.gameObject();
    auto* forceable = target.GetComponent<IForceable>();
    if (!forceable) return;
    engine::Transform& t = target.transform();
    // Only the landing is signalled; the component may be gone by then.
    engine::Ref<engine::Component> owner(dynamic_cast<engine::Component*>(forceable));
    engine::tween::Jump(t, t.position() + engine::Vector3::Back() * jumpDistance, jumpPower, 1, jumpTime)
        .OnComplete([owner] {
            if (auto* f = dynamic_cast<IForceable*>(owner.Get())) f->OnForceEnded();
        });
    worked = true;
}

}  // namespace stackshot
