#pragma once
// Turns a bullet's mesh around one of its own axes while it flies (a thrown
// axe or shuriken), independent of the flight's look-along rotation above it.
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace stackshot {

class BulletSpin : public engine::Component {
public:
    engine::Vector3 degreesPerSecond{720, 0, 0};  // local Euler rate

    void Update() override;
};

}  // namespace stackshot
