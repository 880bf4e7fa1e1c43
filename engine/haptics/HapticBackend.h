#pragma once
// Where haptic feedback goes. The game never touches a vibrator: headless builds
// use NullHapticBackend (or RecordingHapticBackend in tests).
#include "engine/haptics/HapticKind.h"

namespace engine {

class HapticBackend {
public:
    virtual ~HapticBackend() = default;
    // `allowVibrationFallback`: on a device without a haptic engine, a plain
    // vibration may stand in for the pattern.
    virtual void Play(HapticKind kind, bool allowVibrationFallback) = 0;
};

class NullHapticBackend final : public HapticBackend {
public:
    void Play(HapticKind, bool) override {}
};

}  // namespace engine
