#pragma once
// Sends the named vibrations to the device. The player's switch is stored under
// "Haptic" (1 = on) and looked at on every request, so the stored value decides
// (read again from the store only once the store changed).
#include <string>

#include "engine/prefs/CachedPref.h"
#include "game/core/MonoSingleton.h"
#include "game/feedback/HapticType.h"

namespace stackshot {

class HapticManager : public MonoSingleton<HapticManager> {
public:
    inline static const std::string HAPTIC_KEY = "Haptic";

    bool isHapticOn = true;  // cached copy of the switch
    int hapticState = 1;     // 1: on; anything else: off

    void OnEnable() override;

    // Never falls back to a plain vibration where the device has no haptic engine.
    void HapticFeedback(HapticType type);
    // Flips the switch and stores it.
    void ToggleHaptic();

private:
    engine::CachedPref<int> storedState;
};

}  // namespace stackshot
