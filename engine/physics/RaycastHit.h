#pragma once
#include "engine/math/Vector.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;      // of the surface hit, unit length
    float distance = 0;  // from the ray's origin, in world units
};

}  // namespace engine
