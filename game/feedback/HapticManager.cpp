/*
 * Translates the game's vibration names into device feedback and plays them only while the stored
 * switch is 1. ToggleHaptic writes the store that HapticFeedback reads, so the next request
 * follows the new setting.
 */
#include "game/feedback/HapticManager.h"

#include "engine/haptics/Haptics.h"
#include "engine/prefs/Prefs.h"

namespace stackshot {

engine::HapticKind ToHapticKind(HapticType type) {
    switch (type) {
        case HapticType::Medium: return engine::HapticKind::MediumImpact;
        case HapticType::Heavy: return engine::HapticKind::HeavyImpact;
        case HapticType::Success: return engine::HapticKind::Success;
        case HapticType::Failure: return engine::HapticKind::Failure;
        case HapticType::Light:
        default: return engine::HapticKind::LightImpact;
    }
}

void HapticManager::OnEnable() {
    hapticState = storedState.Get(HAPTIC_KEY, 1);
    isHapticOn = hapticState == 1;
}

void HapticManager::HapticFeedback(HapticType type) {
    // With nothing stored the default 1 applies, so vibration starts out on.
    const int stored = storedState.Get(HAPTIC_KEY, 1);
    isHapticOn = stored == 1;
    if (stored == 1) engine::Haptics::Play(ToHapticKind(type), false);
}

void HapticManager::ToggleHaptic() {
    // A stored value other than 1 counts as off, so it flips to 1.
    hapticState = hapticState == 1 ? 0 : 1;
    isHapticOn = hapticState == 1;
    engine::Prefs::SetInt(HAPTIC_KEY, hapticState);
}

}  // namespace stackshot
