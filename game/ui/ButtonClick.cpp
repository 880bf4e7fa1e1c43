/*
 * Turns the primary pointer's presses and releases into scale animation and events. Update detects
 * them and calls the pointer methods, which set the animation flags and invoke the events;
 * LateUpdate then moves the scale towards its target. Both share currentScale, which has to be
 * read before the first shrink.
 */
#include "game/ui/ButtonClick.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"
#include "game/feedback/HapticManager.h"

namespace stackshot {
namespace {
constexpr float kPressedScale = 0.875f;
constexpr float kScaleSpeed = 3;  // scale units per unscaled second
}  // namespace

void ButtonClick::OnEnable() {
    firstDown = true;
    pressed = false;
}

void ButtonClick::Update() {
    if (engine::Input::GetMouseButtonDown(0) && PointerOverMe()) {
        pressed = true;
        OnPointerDown();
    } else if (pressed && engine::Input::GetMouseButtonUp(0)) {
        // A release off the element still ends the press and raises onRelease, but is no click.
        pressed = false;
        OnPointerUp();
        if (PointerOverMe()) OnPointerClick();
    }
}

bool ButtonClick::PointerOverMe() const {
    const engine::Graphic* hit = engine::UIRaycast(engine::Input::mousePosition());
    return hit && hit->transform().IsChildOf(transform());
}

void ButtonClick::OnPointerDown() {
    // Read on the first press after enabling only: a later press may come while the scale is still
    // growing back.
    if (firstDown) {
        firstDown = false;
        currentScale = transform().localScale();
    }
    startAnimate = true;
    animateUp = false;
    if (callOnHold) CallFunction();
}

void ButtonClick::OnPointerUp() {
    animateUp = true;
    onRelease.Invoke();
}

void ButtonClick::OnPointerClick() {
    if (!callOnHold) CallFunction();
}

void ButtonClick::CallFunction() {
    if (singleClick) {
        if (_clickedOnce) return;
        // Set before the event runs, so a listener that triggers the click again can't run it
        // twice.
        _clickedOnce = true;
    }
    onClick.Invoke();
    if (HapticManager* haptics = HapticManager::Instance()) haptics->HapticFeedback(HapticType::Medium);
}

void ButtonClick::LateUpdate() {
    if (!startAnimate) return;
    const engine::Vector3 target = animateUp ? currentScale : currentScale * kPressedScale;
    const engine::Vector3 scale = transform().localScale();
    const engine::Vector3 toTarget = target - scale;
    const float maxStep = kScaleSpeed * engine::Time::UnscaledDeltaTime();
    const float distance = toTarget.Magnitude();
    // Snapping within one step prevents overshoot and also avoids dividing by a zero distance. At
    // a frame of 0.01 s the step is 0.03.
    transform().SetLocalScale(distance <= maxStep ? target : scale + toTarget * (maxStep / distance));
    // While the press is held the animation stays on at the pressed scale; only the way back up
    // ends it.
    if (animateUp && engine::Vector3::Distance(transform().localScale(), currentScale) < 0.00001f) startAnimate = false;
}

}  // namespace stackshot
