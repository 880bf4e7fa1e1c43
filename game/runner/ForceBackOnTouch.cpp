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
    // Only the landing is signalled. The jump dies with the target's object, but
    // the forceable part may be gone by then: it is looked up again, and the
    // callback holds one pointer, which fits a std::function's own buffer.
    engine::tween::Jump(t, t.position() + engine::Vector3::Back() * jumpDistance, jumpPower, 1, jumpTime)
        .OnComplete([&target] {
            if (auto* f = target.GetComponent<IForceable>()) f->OnForceEnded();
        });
    worked = true;
}

}  // namespace stackshot
