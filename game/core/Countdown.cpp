#include "game/core/Countdown.h"

#include <cmath>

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
    if (now + kDueEpsilon < next_) return false;
    if (period_ <= 0) {
        armed_ = false;
        return true;
    }
    // The first moment strictly after now on the grid, skipping any a long frame passed.
    next_ += period_;
    if (next_ <= now + kDueEpsilon) next_ += period_ * (std::floor((now + kDueEpsilon - next_) / period_) + 1);
    return true;
}

}  // namespace stackshot
