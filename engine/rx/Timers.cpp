/*
 * Turns a clock polled once per timers phase into streams of counted ticks. Timer and Interval all
 * go through MakeTimer, whose state holds the next due moment and is checked on each tick of the
 * frame service. IsDue decides whether to fire, and NextTickAfter then moves the moment on. Both
 * use the same tolerance, so a tick just fired is not due again at the same time.
 */
#include "engine/rx/Timers.h"

#include <cmath>

#include "engine/base/Guard.h"
#include "engine/rx/FrameStreamService.h"

namespace engine::rx {
namespace {

// Frame times are float sums: a time that is due within this is due now,
// so that 0.7 s at 0.7 s frames fires on the first frame, not the second.
constexpr double kTimeEpsilon = 1e-5;

double Now(const Clock& c, bool unscaled) { return unscaled ? c.unscaledTime : c.time; }

// period < 0: a one-shot timer.
Observable<long> MakeTimer(float due, float period, TimeMode mode) {
    // Runs per subscription, so each subscriber has its own due time and its own count from 0.
    return Observable<long>([due, period, mode](Observer<long> down) -> Subscription {
        auto& service = detail::FrameStreamService::Of(Runtime::Current());
        struct State {
            Observer<long> down;
            const Clock* clock = nullptr;
            bool unscaled = false;
            double period = -1;
            double next = 0;
            long count = 0;
            bool stopped = false;
            Subscription tick;
            ~State() { Stop(); }  // dropped by its sources: end what it subscribed to
            void Stop() {
                stopped = true;
                tick.Dispose();
            }
        };
        bool unscaled = mode == TimeMode::Unscaled;
        const Clock& clock = service.runtime().clock();
        auto st = std::make_shared<State>();
        st->down = std::move(down);
        st->clock = &clock;
        st->unscaled = unscaled;
        st->period = period;
        st->next = Now(clock, unscaled) + due;
        st->tick = service.timers.Subscribe(Observer<long>{[st](long) {
                                                               if (st->stopped) return;
                                                               double now = Now(*st->clock, st->unscaled);
                                                               if (!IsDue(st->next, now)) return;
                                                               auto keep = st;  // completing drops this callback
                                                               long value = keep->count++;
                                                               Guarded("timer", [&] { keep->down.Next(value); });
                                                               // The listener may have disposed the timer during
                                                               // Next; it must then neither complete nor be
                                                               // rescheduled.
                                                               if (keep->stopped) return;
                                                               if (keep->period < 0) {
                                                                   // Stopped before completing, so the tick
                                                                   // subscription has already ended when the completion
                                                                   // callback runs.
                                                                   keep->Stop();
                                                                   Guarded("timer", [&] { keep->down.Completed(); });
                                                                   return;
                                                               }
                                                               // Steps from the due moment, not from now, so late
                                                               // frames do not add up to drift.
                                                               keep->next = NextTickAfter(keep->next, keep->period, now);
                                                           },
                                                           {}});
        return detail::DisposeState(st);
    });
}

}  // namespace

bool IsDue(double next, double now) { return !(now + kTimeEpsilon < next); }

double NextTickAfter(double next, double period, double now) {
    // Returning now makes the timer due again at the next check, even if the clock stands still.
    if (period <= 0) return now;
    next += period;
    // With next 1, period 0.5 and now 2.2, next becomes 1.5, then floor(1.4) + 1 = 2 periods more
    // give 2.5.
    if (next <= now + kTimeEpsilon) next += period * (std::floor((now + kTimeEpsilon - next) / period) + 1);
    return next;
}

Observable<long> Timer(float due, TimeMode mode) { return MakeTimer(due, -1.0f, mode); }
// Clamped because a negative period would mean one-shot to MakeTimer.
Observable<long> Timer(float due, float period, TimeMode mode) { return MakeTimer(due, std::fmax(period, 0.0f), mode); }
Observable<long> Interval(float period, TimeMode mode) { return Timer(period, period, mode); }

}  // namespace engine::rx
