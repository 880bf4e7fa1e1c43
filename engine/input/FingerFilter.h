#pragma once
// Which fingers a gesture listens to: optionally not those that went down over
// the user interface, optionally only when exactly N fingers qualify.
#include <vector>

#include "engine/input/Finger.h"

namespace engine {

class FingerFilter {
public:
    explicit FingerFilter(bool ignoreStartedOverGui = true, int requiredFingerCount = 0);

    bool ignoreStartedOverGui;
    int requiredFingerCount;  // 0: any number

    // The per-finger test (whether the finger is held is not part of it), for
    // finger-down listeners.
    bool Accepts(const Finger& finger) const { return !(ignoreStartedOverGui && finger.startedOverGui); }
    // Fingers of the current runtime that are held and accepted; empty when a
    // count is required and the number differs. Valid until the next call.
    const std::vector<Finger*>& GetFingers();

private:
    std::vector<Finger*> fingers_;
};

}  // namespace engine
