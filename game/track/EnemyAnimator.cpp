/*
 * Builds the state machine that enemies share and turns its current state into a backward lean of
 * the body. LateUpdate works the whole rotation out anew from the state's progress, so no angle is
 * carried from frame to frame. The builder defines no way out of "Hit" to "Idle", so the pose
 * makes that step itself.
 */
#include "game/track/EnemyAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"

namespace stackshot {

const engine::AnimatorController& EnemyAnimatorController() {
    // Immutable once built; every enemy plays the same one.
    static const engine::AnimatorController controller = engine::AnimatorControllerBuilder()
                                                             .Trigger("Hit")
                                                             .Trigger("Die")
                                                             .Layer("Base")
                                                             .State("Idle", 1, true)
                                                             .State("Hit", EnemyPose::kFlinchSeconds)
                                                             .State("Die", EnemyPose::kFallSeconds)
                                                             .AnyState("Die", "Die", 0, false)
                                                             .AnyState("Hit", "Hit", 0)
                                                             .Build();
    return controller;
}

void EnemyPose::LateUpdate() {
    if (!animator || !body) return;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    // The clamp holds a fallen enemy down: beyond 1 the fall's curve would turn back and raise the
    // body.
    const float t = engine::Mathf::Clamp01(state.normalizedTime);
    float lean = 0;  // degrees backwards, away from the oncoming tower
    if (state.IsName("Hit")) {
        // Halfway, at t = 0.5, this is 20 * 4 * 0.5 * 0.5 = 20 degrees, the peak.
        lean = kFlinchDegrees * 4 * t * (1 - t);   // out and back
        if (t >= 1) animator->Play("Idle", 0, 0);  // the flinch is over
    } else if (state.IsName("Die")) {
        // At t = 0.5 the lean is already 90 * 0.5 * 1.5 = 67.5 degrees.
        lean = kFallDegrees * t * (2 - t);  // quick at first, settling on the ground
    }
    body->SetLocalRotation(engine::Quaternion::Euler(lean, 0, 0));
}

}  // namespace stackshot
