#pragma once
// A curve of a value over time through keys, linear between them and flat
// beyond the first and the last (a pop's scale factor, say).
#include <vector>

namespace stackshot {

struct Keyframe {
    float time = 0;
    float value = 0;
};

class KeyframeCurve {
public:
    KeyframeCurve() = default;
    // Keys in rising time.
    explicit KeyframeCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {}

    float Evaluate(float time) const;
    // The time of the last key (0 without keys).
    float Duration() const { return keys_.empty() ? 0 : keys_.back().time; }
    const std::vector<Keyframe>& Keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace stackshot
