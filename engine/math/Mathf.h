/*
 * Stateless helpers on floats, with angles in degrees. Lerp and InverseLerp limit their weight
 * through Clamp01, DeltaAngle wraps through Repeat, and SmoothDamp leaves its velocity with the
 * caller between steps.
 */
#pragma once
// Scalar helpers: clamps, blends, the critically damped spring.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Vector.h"

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Equal ends give 0 instead of a division by zero. The ends may run downwards: (10, 0, 2.5)
    // gives 0.75.
    static constexpr float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
    // floor makes negative input wrap upwards: -30 over 360 gives 330. The clamp catches rounding
    // just outside the range; length must not be zero.
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    // Shortest signed difference between two angles in degrees (-180..180].
    static float DeltaAngle(float current, float target) {
        // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes
        // -20.
        float d = Repeat(target - current, 360.0f);
        return d > 180.0f ? d - 360.0f : d;
    }
    // The tolerance grows with the larger value, about 0.001 at 1000, but never falls below
    // 0.000008, so values near zero can still match.
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
    }
    // Critically damped spring toward `target`; `velocity` is the caller's state.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = Infinity);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                              float maxSpeed = Infinity);
    // Banker's rounding: halves go to the even neighbour.
    static float RoundToEven(float v) { return std::nearbyint(v); }
};

}  // namespace engine
