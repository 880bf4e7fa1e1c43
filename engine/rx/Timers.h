#pragma once
// Timers, checked in Phase::Timers of the current runtime (resolved when
// subscribed). A timer's clock starts at its subscription; it fires in the
// first Timers phase at which its time has come, at most once per frame
// (ticks missed in a long frame are dropped). Values count 0, 1, 2...
#include "engine/rx/Observable.h"

namespace engine::rx {

enum class TimeMode { Scaled, Unscaled };

// One value after `due` seconds, then completes.
Observable<long> Timer(float due, TimeMode mode = TimeMode::Scaled);
// A value after `due` seconds, then one every `period` seconds (every frame
// when `period` is not positive).
Observable<long> Timer(float due, float period, TimeMode mode = TimeMode::Scaled);
// A value every `period` seconds.
Observable<long> Interval(float period, TimeMode mode = TimeMode::Scaled);

}  // namespace engine::rx
