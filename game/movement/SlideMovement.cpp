/*
 * Advances the runner once per frame while forward or slide is on. Update builds a target from the
 * current position, derives the moving direction from the difference, turns the optional look
 * transform towards it and only then writes the position.
 */
#include "game/movement/SlideMovement.h"

#include "engine/anim/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/movement/DeltaScript.h"

namespace stackshot {

void SlideMovement::Run(bool forwardOn, bool slideOn) {
    forward = forwardOn;
    slide = slideOn;
    // Called after both flags are set, so a listener that reads them sees the new state.
    if (OnChange) OnChange(forwardOn, slideOn);
    if (hasAnimation && animator)
        animator->CrossFadeInFixedTime(forwardOn ? movingAnimationName : stoppingAnimationName, 0.25f);
}

void SlideMovement::Update() {
    if (!forward && !slide) return;
    const float dt = engine::Time::DeltaTime();
    if (a < 1) a += dt * acceleration;

    engine::Transform& t = transform();
    const engine::Vector3 position = t.position();
    targetPosition = position;
    movementSpeed = overrideSpeed ? newSpeed : forwardSpeed;

    if (slide) {
        // The finger's movement is already per frame: no frame time here.
        const DeltaScript* delta = DeltaScript::scr();
        const float deltaX = delta ? delta->deltaX : 0.0f;
        // sideLimits.x is the lower bound and sideLimits.y the upper: with limits -2 and 2, a step
        // of 0.5 from 1.9 ends at 2.
        targetPosition.x = engine::Mathf::Clamp(position.x + deltaX * sensitivity, sideLimits.x, sideLimits.y);
    }
    if (forward) targetPosition.z += movementSpeed * a * dt;

    const engine::Vector3 step = targetPosition - position;
    const float length = step.Magnitude();
    // The direction is a unit vector or exactly zero; the threshold avoids dividing by a vanishing
    // length. The look rotation below relies on this, since a zero vector gives it nothing to
    // face.
    movingDirection = length > 0.00001f ? step / length : engine::Vector3::Zero();

    if (lookRotation && lookTransform) {
        const engine::Quaternion look = movingDirection.SqrMagnitude() < 1e-10f
                                            ? engine::Quaternion::Identity()
                                            : engine::Quaternion::LookRotation(movingDirection);
        lookTransform->SetRotation(engine::Quaternion::Lerp(lookTransform->rotation(), look, dt * lookSpeed));
    }

    t.SetPosition(targetPosition);
    // A zone of speed 0 or less stops the runner until something runs it again.
    if (movementSpeed <= 0) Run(false, true);
}

}  // namespace stackshot
