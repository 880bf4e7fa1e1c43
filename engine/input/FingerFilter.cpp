/*
 * Rebuilds one reused list of held, accepted fingers per call.
 */
#include "engine/input/FingerFilter.h"

#include "engine/input/Input.h"

namespace engine {

FingerFilter::FingerFilter(bool ignoreOverGui, int requiredCount)
    : ignoreStartedOverGui(ignoreOverGui), requiredFingerCount(requiredCount) {
    fingers_.reserve(Input::kMaxFingers);
}

const std::vector<Finger*>& FingerFilter::GetFingers() {
    fingers_.clear();
    for (Finger* f : Input::Current().fingers())
        if (f->set && Accepts(*f)) fingers_.push_back(f);
    // The count must match exactly: with 2 required, three qualifying fingers give an empty list,
    // not the first two.
    if (requiredFingerCount > 0 && static_cast<int>(fingers_.size()) != requiredFingerCount) fingers_.clear();
    return fingers_;
}

}  // namespace engine
