#pragma once
// A value between a minimum and a maximum, shown by a fill rect whose
// anchorMax.x follows the normalised value (a progress or health bar).
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class UIRect;

class Slider : public Component {
public:
    Event<float> onValueChanged;  // the new value, when it changes

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    float value() const { return value_; }
    float normalizedValue() const;

    // A reversed range is put in order; the value is clamped into the new range.
    void SetRange(float minValue, float maxValue);
    void SetValue(float v);  // clamped
    void SetValueWithoutNotify(float v);
    void SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * t); }

    UIRect* fillRect() const { return fillRect_.Get(); }
    void SetFillRect(UIRect* rect);

private:
    bool Assign(float v);  // true when the value changed
    void UpdateFill();

    float min_ = 0, max_ = 1, value_ = 0;
    Ref<UIRect> fillRect_;
};

}  // namespace engine
