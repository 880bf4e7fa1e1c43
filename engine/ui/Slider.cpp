/*
 * Keeps a value within its range and the fill rect in step with it. The setters go through Assign,
 * which clamps, ignores an unchanged value and moves the fill before listeners hear of it.
 */
#include "engine/ui/Slider.h"

#include <utility>

#include "engine/math/Mathf.h"
#include "engine/ui/UIRect.h"

namespace engine {

float Slider::normalizedValue() const { return Mathf::InverseLerp(min_, max_, value_); }

void Slider::SetRange(float minValue, float maxValue) {
    if (maxValue < minValue) std::swap(minValue, maxValue);
    min_ = minValue;
    max_ = maxValue;
    SetValue(value_);
    // Going from 0..10 to 0..20 with value 5, Assign sees no change, yet the fill must drop from
    // 0.5 to 0.25.
    UpdateFill();  // the same value may sit elsewhere in the new range
}

void Slider::SetValue(float v) {
    if (Assign(v)) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) { Assign(v); }

void Slider::SetFillRect(UIRect* rect) {
    fillRect_ = rect;
    UpdateFill();
}

bool Slider::Assign(float v) {
    v = Mathf::Clamp(v, min_, max_);
    if (v == value_) return false;
    value_ = v;
    UpdateFill();
    return true;
}

void Slider::UpdateFill() {
    if (UIRect* r = fillRect_.Get()) r->anchorMax.x = normalizedValue();
}

}  // namespace engine
