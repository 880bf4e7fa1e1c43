#pragma once
// World-wide constants of the physics step.
#include "engine/math/Vector.h"

namespace engine {

struct PhysicsSettings {
    Vector3 gravity{0, -9.81f, 0};
    float groundHeight = 0;
    float groundFriction = 0.6f;  // the ground slows a body by friction * |gravity| per second
};

}  // namespace engine
