#pragma once
// What an Animator reports about a layer: the state playing (or being faded to),
// and the cross-fade between them. Plain values; `name` points into the controller.
#include <string_view>

#include "engine/anim/AnimatorHash.h"

namespace engine {

struct AnimatorStateInfo {
    std::string_view name;  // empty when there is no such state
    int shortNameHash = 0;
    int fullPathHash = 0;  // of "Layer.State"
    // Whole part: completed loops of a looping state (2.25 is a quarter into the
    // third loop). A state that does not loop stays at 1 once it has played through.
    float normalizedTime = 0;
    float length = 0;           // the clip's seconds at speed 1
    float speed = 0;            // the state's own speed
    float speedMultiplier = 1;  // the value of its speed parameter (1 without one)
    bool loop = false;

    // The short name ("Run") or the full path ("Base.Run").
    bool IsName(std::string_view stateName) const {
        const int h = AnimatorHash(stateName);
        return !name.empty() && (h == shortNameHash || h == fullPathHash);
    }
};

struct AnimatorTransitionInfo {
    float normalizedTime = 0;  // progress of the cross-fade, 0..1: the weight of the next state
    float duration = 0;        // seconds
};

}  // namespace engine
