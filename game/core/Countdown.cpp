/*
 * Keeps one moment of game time that its owner polls, then disarms or moves on to the next.
 */
#include "game/core/Countdown.h"

#include "engine/rx/Timers.h"
#include "engine/time/Time.h"

namespace stackshot {

void Countdown::Start(double due, double period) {
    next_ = engine::Time::Now() + due;
    period_ = period;
    armed_ = true;
}

bool Countdown::Reached() {
    if (!armed_) return false;
    const double now = engine::Time::Now();
    if (!engine::rx::IsDue(next_, now)) return false;
    // A period of zero or less, the default included, means one-shot.
    if (period_ <= 0) armed_ = false;
    else next_ = engine::rx::NextTickAfter(next_, period_, now);
    return true;
}

}  // namespace stackshot
