/*
 * Runs a shake and a flash as two timers, each an age that climbs to a length. Shake() and Flash()
 * start them, Advance() moves both on, and the getters work out the current offset and tint from
 * the ages without changing anything.
 */
#include "engine/render/CameraEffects.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Two waves per axis at unrelated rates, so the jolt never settles into a
// visible rhythm; about twenty swings a second.
constexpr float kWaveX1 = 97, kWaveX2 = 151, kWaveY1 = 113, kWaveY2 = 173;

}  // namespace

float CameraEffects::ShakeStrengthNow() const {
    if (shakeLeft() <= 0) return 0;
    // Quadratic fall-off: a sharp start that eases out.
    const float left = shakeLeft() / shakeSeconds_;
    // A shake of 0.4 halfway through has 0.4 * 0.5 * 0.5 = 0.1 left.
    return shakeStrength_ * left * left;
}

void CameraEffects::Shake(float strength, float seconds, float phase) {
    if (!(strength > 0) || !(seconds > 0)) return;
    // Must be read before the fields below are overwritten, as it depends on the old length and
    // age.
    const float now = ShakeStrengthNow();
    shakeStrength_ = now > strength ? now : strength;
    shakeSeconds_ = seconds;
    shakeAge_ = 0;
    shakePhase_ = phase;
}

void CameraEffects::Flash(Color color, float seconds) {
    if (!(seconds > 0) || !(color.a > 0)) return;
    flashColor_ = color;
    flashSeconds_ = seconds;
    flashAge_ = 0;
}

Vector3 CameraEffects::ShakeOffset() const {
    const float s = ShakeStrengthNow();
    if (s <= 0) return {};
    const float t = shakeAge_ + shakePhase_;
    // Halving the sum of two sines keeps each axis within -s..s.
    return {s * 0.5f * (std::sin(t * kWaveX1) + std::sin(t * kWaveX2 + 1.3f)),
            s * 0.5f * (std::sin(t * kWaveY1 + 0.7f) + std::sin(t * kWaveY2 + 2.1f)), 0};
}

Color CameraEffects::FlashColor() const {
    Color c = flashColor_;
    c.a = flashLeft() > 0 ? flashColor_.a * (flashLeft() / flashSeconds_) : 0;
    return c;
}

void CameraEffects::Advance(float seconds) {
    if (!(seconds > 0)) return;
    // Stopping at the length keeps the time left from going below zero.
    shakeAge_ = Mathf::Clamp(shakeAge_ + seconds, 0.0f, shakeSeconds_);
    flashAge_ = Mathf::Clamp(flashAge_ + seconds, 0.0f, flashSeconds_);
}

void CameraEffects::Update() { Advance(Time::UnscaledDeltaTime()); }

}  // namespace engine
