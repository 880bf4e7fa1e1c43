#pragma once
// Number formatting for in-world labels and small vector helpers. Stateless.
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

namespace stackshot {

class Utils {
public:
    // `value` with exactly `digit` decimals (0..100), always with a point
    // whatever the locale; with `removeDigitsWhenInt` a whole number prints bare
    // (5, not 5.0). Halves round away from zero.
    static std::string LimitedFloatWithDot(float value, int digit, bool removeDigitsWhenInt);
    // `value` rounded to `digit` decimals in float arithmetic; halves go to even.
    static float LimitDigits(float value, int digit);
    // Unit direction from position1 to position2 (reversed: 2 to 1); zero for
    // (almost) equal points. zeroY drops the height after normalising.
    static engine::Vector3 Direction(engine::Vector3 position1, engine::Vector3 position2, bool reverse, bool zeroY);

    // A rotation looking along Direction(...); identity when there is none.
    static engine::Quaternion LookAt(engine::Vector3 position, engine::Vector3 target, bool reverse, bool zeroY);
    static engine::Vector3 Right(engine::Vector3 v) { return {v.z, v.y, -v.x}; }
    // World position zero, world rotation identity, local scale one.
    static void ResetAll(engine::Transform& t);
    static void LocalResetAll(engine::Transform& t);
    // `count` points evenly round a horizontal circle, the first on +z.
    static std::vector<engine::Vector3> GetPositionsInRadius(int count, float radius);
    // Where `value` lies between start and end, clamped to 0..1 (0 when they are equal).
    static float ReturnIn01Range(float start, float end, float value);
    // The vector with its 'x', 'y' or 'z' component replaced; any other axis changes nothing.
    static engine::Vector3 SetAxis(engine::Vector3 v, char axis, float value);
};

}  // namespace stackshot
