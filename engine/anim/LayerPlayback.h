#pragma once
// One layer of a playing Animator: its current state and, during a cross-fade,
// the next state and the fade's progress. The Animator drives it.
#include <cstdint>

namespace engine {

struct ClipSlot {
    int state = -1;
    double time = 0;       // normalised, loops counted in the whole part
    bool started = false;  // just started playing: its first move also crosses its start time
};

struct LayerPlayback {
    ClipSlot current, next;
    bool inTransition = false;
    float elapsed = 0;  // seconds of the cross-fade so far
    float duration = 0;
    float weight = 1;
    uint32_t epoch = 0;  // bumped by each Play and cross-fade, so event delivery sees a change of course

    void Reset(int defaultState, float layerWeight) {
        current = {defaultState, 0, true};
        next = {};
        inTransition = false;
        elapsed = duration = 0;
        weight = layerWeight;
        ++epoch;
    }
    // The state the layer is on or is fading to.
    int heading() const { return inTransition ? next.state : current.state; }
    float fade() const { return !inTransition ? 0 : (duration > 0 && elapsed < duration ? elapsed / duration : 1); }
    void FinishTransition() {
        current = next;
        next = {};
        inTransition = false;
        elapsed = duration = 0;
    }
};

}  // namespace engine
