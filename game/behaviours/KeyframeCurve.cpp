/*
 * Finds a value by scanning the keys in order for the first one at or after the time.
 */
#include "game/behaviours/KeyframeCurve.h"

#include <cstddef>

namespace stackshot {

float KeyframeCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        const Keyframe& a = keys_[i - 1];
        const Keyframe& b = keys_[i];
        if (time > b.time) continue;
        const float span = b.time - a.time;
        // With keys {0, 0} and {0.5, 1.1}, time 0.25 gives 1.1 * 0.25 / 0.5 = 0.55.
        return span > 0 ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
    }
    return keys_.back().value;
}

}  // namespace stackshot
