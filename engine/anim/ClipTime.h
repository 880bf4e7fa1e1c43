#pragma once
// How a clip's normalised time moves, and which of its events a move crosses.
//
// Looping clips run on past 1 (the whole part counts completed loops, 2.25 is a
// quarter into the third loop); other clips clamp to 0..1. An event at t stands
// for the moments t, 1 + t, 2 + t, ... of a looping clip and for t alone otherwise.
//
// The firing rule: a move from `from` to `to` crosses the moments m with
// from < m <= to (from > m >= to when playing backwards), and a move that is the
// first since the clip started playing also crosses a moment exactly at `from`.
// So each event fires once per loop, never twice at a loop boundary, and an event
// at 0 fires when a clip starts from 0.
#include <cmath>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace engine {

inline double StepClipTime(double time, double delta, bool loop) {
    if (!std::isfinite(delta)) return time;  // a runaway speed parameter must not poison the clock
    const double next = time + delta;
    if (loop) return next;
    return next < 0 ? 0 : (next > 1 ? 1 : next);
}

// Calls fire(event) for each moment crossed, in the order the clip meets them
// (`events` sorted by time). Stops as soon as fire returns false, and returns false then.
template <class Fire>
bool ForEachCrossedEvent(const std::vector<AnimationEvent>& events, double from, double to, bool loop, bool started,
                         Fire&& fire) {
    if (events.empty()) return true;
    const double firstLoop = loop ? std::floor(from) : 0;
    const double lastLoop = loop ? std::floor(to) : 0;
    if (to >= from) {
        for (double k = firstLoop; k <= lastLoop; ++k)
            for (const AnimationEvent& e : events) {
                const double m = k + e.time;
                if ((m > from || (started && m == from)) && m <= to && !fire(e)) return false;
            }
    } else {
        for (double k = firstLoop; k >= lastLoop; --k)
            for (auto it = events.rbegin(); it != events.rend(); ++it) {
                const double m = k + it->time;
                if ((m < from || (started && m == from)) && m >= to && !fire(*it)) return false;
            }
    }
    return true;
}

}  // namespace engine
