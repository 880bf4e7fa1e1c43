#pragma once
// The quadratic curve that starts at a, ends at c and is pulled towards b
// (the stickman's jump onto the tower).
#include "engine/math/Vector.h"

namespace stackshot {

class CurveManager {
public:
    // t is clamped to 0..1.
    static engine::Vector3 Curve(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, float t);
    static engine::Vector3 CurveUnclamped(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, float t);
};

}  // namespace stackshot
