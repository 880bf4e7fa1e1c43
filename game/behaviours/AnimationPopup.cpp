/*
 * Scales the object along a curve: enabling it or calling StartPopup puts t at one end, and
 * LateUpdate moves t to the other end, then stops.
 */
#include "game/behaviours/AnimationPopup.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace stackshot {
namespace {
constexpr float kCurveSpeed = 4;  // curve time per second
}

void AnimationPopup::Awake() { currentScale = transform().localScale(); }

void AnimationPopup::OnEnable() { StartPopup(false); }

void AnimationPopup::SetupCurve() {
    if (ownCurve) return;
    scaleCurve = KeyframeCurve({{0, 0}, {0.5f, 1.1f}, {1, 1}});
}

void AnimationPopup::StartPopup(bool backward) {
    SetupCurve();
    reverse = backward;
    t = reverse ? scaleCurve.Duration() : 0;
    startAnimation = true;
    Apply();
}

void AnimationPopup::Apply() { transform().SetLocalScale(currentScale * scaleCurve.Evaluate(t)); }

void AnimationPopup::LateUpdate() {
    if (!startAnimation) return;
    t += engine::Time::DeltaTime() * kCurveSpeed * (reverse ? -1.0f : 1.0f);
    Apply();
    // Apply has already run with a t past the end; the curve is flat there, so the last frame
    // shows exactly the end value.
    if (reverse ? t <= 0 : t >= scaleCurve.Duration()) startAnimation = false;
}

}  // namespace stackshot
