#pragma once
// A haptic backend that keeps every request in order, for tests.
#include <vector>

#include "engine/haptics/HapticBackend.h"

namespace engine {

struct HapticRecord {
    HapticKind kind;
    bool allowVibrationFallback;
    bool operator==(const HapticRecord&) const = default;
};

class RecordingHapticBackend final : public HapticBackend {
public:
    void Play(HapticKind kind, bool allowVibrationFallback) override { records_.push_back({kind, allowVibrationFallback}); }
    const std::vector<HapticRecord>& records() const { return records_; }
    void Clear() { records_.clear(); }

private:
    std::vector<HapticRecord> records_;
};

}  // namespace engine
