#pragma once
// Easing curves: each maps 0..1 to 0 at 0 and exactly 1 at 1; Back and
// Elastic eases overshoot in between.
#include <optional>
#include <string_view>

namespace engine::tween {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// How far Back eases pull past their ends.
constexpr float kDefaultOvershoot = 1.70158f;

float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

// Content names ("OutBack", "Linear", ...), as the enumerators are spelled.
std::optional<Ease> TryEaseFromName(std::string_view name);
// Throws std::invalid_argument for an unknown name: a content error.
Ease EaseFromName(std::string_view name);
const char* ToString(Ease ease);

}  // namespace engine::tween
