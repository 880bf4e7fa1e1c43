#pragma once
// The settings menu: switches for sound and vibration (owned and stored by the
// audio and haptic managers), a restart button, and a hidden entry that opens
// the developers' admin panel after a number of clicks. The menu slides down
// into view when opened and back up when closed.
#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace stackshot {

class SettingsMenu : public engine::Component {
public:
    inline static const std::string SOUND_KEY = "Sound";
    inline static const std::string HAPTIC_KEY = "Haptic";
    static constexpr int32_t kAdminPanelClicks = 5;
    static constexpr float kClosedY = 1500;  // local y of the menu while closed

    engine::GameObject* settingsRoot = nullptr;
    std::array<engine::GameObject*, 2> soundSprites{};   // [0] on, [1] off
    std::array<engine::GameObject*, 2> hapticSprites{};  // [0] on, [1] off
    engine::Button* adminPanelButton = nullptr;
    engine::GameObject* adminPanel = nullptr;

    bool SoundState() const { return soundState; }
    bool HapticState() const { return hapticState; }
    bool IsOpen() const { return toggleSettingsPanel; }
    int32_t AdminPanelClickCount() const { return adminPanelClickCount; }

    void ToggleSound();
    void ToggleHaptic();
    void RestartLevel();
    void OpenSettingsPanel();  // closes the menu when it is open
    void CloseSettingsPanel();

    void Awake() override;
    void OnEnable() override;

private:
    void OnAdminPanelClick();
    // Flips the shown switch and pops its icon; a pop still running ends first.
    void Punch(std::array<engine::GameObject*, 2>& sprites, engine::tween::Tween& tween);
    static void ShowPair(std::array<engine::GameObject*, 2>& sprites, bool on);

    bool soundState = true;
    bool hapticState = true;
    bool toggleSettingsPanel = false;
    int32_t adminPanelClickCount = 0;
    engine::tween::Tween soundTween, hapticTween;
    engine::tween::Tween moveTween;  // the open or close slide
};

}  // namespace stackshot
