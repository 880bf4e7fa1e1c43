/*
 * Collects the bodies once, then flips them and the animator in opposite directions.
 */
#include "game/behaviours/RagdollHandler.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace stackshot {

void RagdollHandler::Init() {
    if (initialized) return;
    // Set before the Enable call below, which calls Init again; otherwise the two would recurse
    // without end.
    initialized = true;
    if (getChilds) {
        rigidbodies.clear();
        gameObject().GetComponentsInChildren(rigidbodies, includeDeactives);
    }
    if (disableOnStart) Enable(false, false);
}

void RagdollHandler::Enable(bool enable, bool activateIfDeactive) {
    // On a call before Start, disableOnStart is applied here first, so Start cannot undo this call
    // later.
    Init();
    for (auto* body : rigidbodies) {
        if (!body) continue;
        body->isKinematic = !enable;
        if (activateIfDeactive && !body->gameObject().activeSelf()) body->gameObject().SetActive(true);
    }
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(!enable);
}

}  // namespace stackshot
