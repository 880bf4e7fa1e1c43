#include "game/ui/FingerHint.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"

namespace stackshot {

float FingerHint::SlideAt(float seconds, float period) {
    if (period <= 0) return 0;
    // A sine: slow at the ends, fastest through the middle.
    return std::sin(2 * engine::Mathf::PI * seconds / period);
}

void FingerHint::Awake() {
    rect = gameObject().GetComponent<engine::UIRect>();
    image = gameObject().GetComponent<engine::Image>();
    if (rect) rest = rect->anchoredPosition();
}

void FingerHint::OnEnable() { elapsed = 0; }

void FingerHint::Update() {
    elapsed += engine::Time::UnscaledDeltaTime();
    if (period > 0 && elapsed >= period) elapsed -= period * std::floor(elapsed / period);
    const float at = SlideAt(elapsed, period);
    if (rect) rect->SetAnchoredPosition({rest.x + at * travel, rest.y});
    // Fully seen while it slides, a little lighter where it turns.
    if (image) image->color.a = 0.75f + 0.25f * std::sqrt(1 - std::fmin(1.0f, at * at));
}

}  // namespace stackshot
