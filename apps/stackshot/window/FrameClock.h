#pragma once
// The time a windowed frame advances the game by: the wall-clock time since the
// last frame, clamped so that a stall (a dragged window, a breakpoint) does not
// turn into one huge step, and a clock that goes backwards into none.
#include <algorithm>

namespace stackshot::app {

inline constexpr double kMaxFrameSeconds = 0.1;

inline float FrameDelta(double previous, double now) {
    return static_cast<float>(std::clamp(now - previous, 0.0, kMaxFrameSeconds));
}

}  // namespace stackshot::app
