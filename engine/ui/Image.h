#pragma once
// A sprite (by name) or a plain tinted rect. A filled image shows only the
// fillAmount part of its rect: horizontally, vertically or as a pie slice.
#include <string>

#include "engine/math/Mathf.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial };

class Image : public Graphic {
public:
    std::string sprite;  // empty: a plain rect of `color`
    FillMethod fillMethod = FillMethod::None;
    // Where the fill starts: 0 left / bottom / top of the circle, 1 the opposite side.
    int fillOrigin = 0;
    bool fillClockwise = true;  // radial fills

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

private:
    float fillAmount_ = 1;
};

}  // namespace engine
