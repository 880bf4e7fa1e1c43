/*
 * Tilts an object away from its starting rotation in proportion to the direction a SlideMovement
 * reports; without one, the rotation is left alone.
 */
#include "game/movement/LeanMovementDirection.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/movement/SlideMovement.h"

namespace stackshot {

void LeanMovementDirection::Start() { startRotation = transform().localEulerAngles(); }

void LeanMovementDirection::LateUpdate() {
    if (!slideMovement) return;
    const engine::Vector3 d = slideMovement->MovingDirection();
    // With leanAngle (10, 20), straight forward motion (0, 0, 1) adds 10 degrees about x and none
    // about z.
    additionalRotation = {d.z * leanAngle.x, 0, d.x * leanAngle.y};
    const float s = inverse ? -1.0f : 1.0f;
    newRotation = startRotation + additionalRotation * s;
    engine::Transform& t = transform();
    t.SetLocalRotation(engine::Quaternion::Lerp(t.localRotation(), engine::Quaternion::Euler(newRotation),
                                                engine::Time::DeltaTime() * leanSpeed));
}

}  // namespace stackshot
