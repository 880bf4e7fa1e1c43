/*
 * Adds a small turn every frame, scaled by frame time so the spin rate does not depend on the
 * frame rate.
 */
#include "game/stickmen/BulletSpin.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace stackshot {

void BulletSpin::Update() {
    engine::Transform& t = transform();
    // Multiplying on the right turns about the mesh's own axes; 720 degrees per second over 0.02 s
    // adds 14.4 degrees.
    t.SetLocalRotation(t.localRotation() * engine::Quaternion::Euler(degreesPerSecond * engine::Time::DeltaTime()));
}

}  // namespace stackshot
