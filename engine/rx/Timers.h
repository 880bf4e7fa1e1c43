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

// The rule every timer keeps, for a component that checks its own time from an
// update: a moment `next` is due at `now` once `now` is within a frame sum's
// rounding of it, and a repeating one then moves to its first tick strictly
// after `now` on the grid of `period` from `next` (ticks a long frame passed
// are dropped; a period that is not positive means every frame).
bool IsDue(double next, double now);
double NextTickAfter(double next, double period, double now);

}  // namespace engine::rx
