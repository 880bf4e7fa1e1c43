#pragma once
// Haptic feedback of one runtime: the current backend (NullHapticBackend until
// the platform or a test swaps in another through BackendSlot), and a switch
// for the player's "vibration" setting (off: requests are dropped before the
// backend).
#include "engine/base/BackendSlot.h"
#include "engine/haptics/HapticBackend.h"

namespace engine {

class Haptics : public BackendSlot<HapticBackend, NullHapticBackend> {
public:
    static Haptics& Current();  // the current runtime's haptics

    // Sends `kind` to the current runtime's backend, unless haptics are off.
    static void Play(HapticKind kind, bool allowVibrationFallback = false);

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

private:
    bool enabled_ = true;
};

}  // namespace engine
