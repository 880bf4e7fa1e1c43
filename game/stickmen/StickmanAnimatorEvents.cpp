/*
 * Routes animation events by name to the shoot handler of the stickman above this body, ignoring
 * other names and events that find no stickman or handler.
 */
#include "game/stickmen/StickmanAnimatorEvents.h"

#include "engine/scene/GameObject.h"
#include "game/stickmen/Stickman.h"
#include "game/stickmen/StickmanShootHandler.h"

namespace stackshot {

void StickmanAnimatorEvents::Start() { Owner(); }

// Caches the first stickman found; a failed search is repeated on the next call.
Stickman* StickmanAnimatorEvents::Owner() {
    // An event may come before this component's first frame.
    if (!stickman) stickman = gameObject().GetComponentInParent<Stickman>();
    return stickman;
}

void StickmanAnimatorEvents::Ready() {
    if (auto* s = Owner(); s && s->ShootHandler()) s->ShootHandler()->Ready();
}

void StickmanAnimatorEvents::Fire() {
    if (auto* s = Owner(); s && s->ShootHandler()) s->ShootHandler()->Fire();
}

void StickmanAnimatorEvents::OnAnimationEvent(std::string_view function) {
    if (function == "Ready") Ready();
    else if (function == "Fire") Fire();
}

}  // namespace stackshot
