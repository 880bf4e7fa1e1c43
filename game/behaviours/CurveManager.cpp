/*
 * Evaluates a quadratic Bezier curve by repeated linear interpolation.
 */
#include "game/behaviours/CurveManager.h"

#include "engine/math/Mathf.h"

namespace stackshot {

using engine::Vector3;

Vector3 CurveManager::Curve(Vector3 a, Vector3 b, Vector3 c, float t) {
    return CurveUnclamped(a, b, c, engine::Mathf::Clamp01(t));
}

Vector3 CurveManager::CurveUnclamped(Vector3 a, Vector3 b, Vector3 c, float t) {
    // At t 0.5 the result is a/4 + b/2 + c/4, so b pulls the curve without lying on it.
    const Vector3 p = Vector3::LerpUnclamped(a, b, t);
    const Vector3 q = Vector3::LerpUnclamped(b, c, t);
    return Vector3::LerpUnclamped(p, q, t);
}

}  // namespace stackshot
