#pragma once
// What a tween does to its target: capturing the start values and setting
// the value at a point of the way.
#include "engine/tween/detail/TweenData.h"

namespace engine::tween::detail {

// Captures the start (and so the end) values from the target.
void CaptureStart(TweenData& d);
// Sets the target to the value at `t` (0..1 of one cycle, before easing).
void ApplyAt(TweenData& d, float t);
// Where one cycle's `t` stands when every loop is done.
float FinalT(const TweenData& d);

}  // namespace engine::tween::detail
