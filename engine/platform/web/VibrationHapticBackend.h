#pragma once
// Haptics in the browser: the page's vibration call (navigator.vibrate), where the
// browser has one, with a short pulse pattern per kind. Those pulses are what the
// page has for a haptic engine, so every kind plays, whether or not the caller
// allows a plain vibration to stand in. Where the browser has no vibration (or
// the user has not touched the page yet), nothing happens. Browser build only.
#include "engine/haptics/HapticBackend.h"

namespace engine::platform::web {

class VibrationHapticBackend final : public HapticBackend {
public:
    void Play(HapticKind kind, bool allowVibrationFallback) override;
};

}  // namespace engine::platform::web
