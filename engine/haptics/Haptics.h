#pragma once
// Haptic feedback of one runtime: the current backend, and a switch for the
// player's "vibration" setting (off: requests are dropped before the backend).
#include <memory>
#include <utility>

#include "engine/haptics/HapticBackend.h"

namespace engine {

class Haptics {
public:
    Haptics();
    static Haptics& Current();  // the current runtime's haptics

    // Sends `kind` to the current runtime's backend, unless haptics are off.
    static void Play(HapticKind kind, bool allowVibrationFallback = false);

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    HapticBackend& backend() const { return *backend_; }
    // nullptr restores the null backend.
    void SetBackend(std::unique_ptr<HapticBackend> backend);
    template <class T, class... Args>
    T& Use(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        SetBackend(std::move(owned));
        return ref;
    }

private:
    std::unique_ptr<HapticBackend> backend_;
    bool enabled_ = true;
};

}  // namespace engine
