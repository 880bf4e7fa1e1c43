/*
 * Runs the sound and haptic switches, the menu's slide and the click-counted entry to the admin
 * panel. OnEnable reads both switch states from the prefs; a toggle then calls its manager and
 * flips the local copy beside it, so the icons rely on the two staying in step. Opening and
 * closing share one tween handle, so each stops the other's slide.
 */
#include "game/ui/SettingsMenu.h"

#include "engine/base/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/HapticManager.h"
#include "game/levels/LevelManager.h"
#include "game/core/Needed.h"

namespace stackshot {
namespace {
constexpr float kPunch = 0.25f;
constexpr float kPunchTime = 0.25f;
constexpr float kSlideTime = 0.25f;
}  // namespace

void SettingsMenu::Awake() {
    // Wired once; clicks count only while the menu is enabled.
    if (adminPanelButton)
        adminPanelButton->onClick.AddListener([this] {
            if (IsActiveAndEnabled()) OnAdminPanelClick();
        });
}

void SettingsMenu::OnEnable() {
    // A key not yet stored counts as on, through the default of 1; any stored value but 1 reads as
    // off.
    soundState = engine::Prefs::GetInt(SOUND_KEY, 1) == 1;
    hapticState = engine::Prefs::GetInt(HAPTIC_KEY, 1) == 1;
    ShowPair(soundSprites, soundState);
    ShowPair(hapticSprites, hapticState);
}

void SettingsMenu::OnAdminPanelClick() {
    // Four clicks only count; the fifth clears the counter and opens the panel. Disabling the menu
    // does not clear the count.
    if (++adminPanelClickCount < kAdminPanelClicks) return;
    adminPanelClickCount = 0;
    if (adminPanel) adminPanel->SetActive(true);
    else engine::Log::Error("SettingsMenu: no admin panel to open");
}

void SettingsMenu::ToggleSound() {
    AudioManager* audio = Needed<AudioManager>("SettingsMenu", "AudioManager");
    if (!audio) return;
    // The old pop ends before Punch starts another on the same parent, so two never scale it at
    // once.
    soundTween.Kill(/*complete=*/true);
    audio->ToggleSound();
    soundState = !soundState;
    ShowPair(soundSprites, soundState);
    Punch(soundSprites, soundTween);
}

void SettingsMenu::ToggleHaptic() {
    HapticManager* haptics = Needed<HapticManager>("SettingsMenu", "HapticManager");
    if (!haptics) return;
    hapticTween.Kill(/*complete=*/true);
    haptics->ToggleHaptic();
    hapticState = !hapticState;
    ShowPair(hapticSprites, hapticState);
    Punch(hapticSprites, hapticTween);
}

void SettingsMenu::RestartLevel() {
    if (auto* levels = Needed<LevelManager>("SettingsMenu", "LevelManager")) levels->RestartLevel();
}

void SettingsMenu::OpenSettingsPanel() {
    if (toggleSettingsPanel) {
        CloseSettingsPanel();
        return;
    }
    toggleSettingsPanel = true;
    if (settingsRoot) settingsRoot->SetActive(true);
    // A close still sliding must not hide the content once it arrives.
    moveTween.Kill();
    moveTween = engine::tween::LocalMoveY(transform(), 0, kSlideTime);
}

void SettingsMenu::CloseSettingsPanel() {
    toggleSettingsPanel = false;
    moveTween.Kill();
    engine::GameObject* root = settingsRoot;
    // Hiding waits for the end of the slide, so the content stays visible on its way to kClosedY.
    moveTween = engine::tween::LocalMoveY(transform(), kClosedY, kSlideTime).OnComplete([root] {
        if (root) root->SetActive(false);
    });
}

void SettingsMenu::Punch(std::array<engine::GameObject*, 2>& sprites, engine::tween::Tween& tween) {
    // The parent of the first icon is scaled, so the pop shows whichever icon of the pair is
    // active, provided both sit under it.
    engine::Transform* parent = sprites[0] ? sprites[0]->transform().parent() : nullptr;
    if (!parent) return;
    tween = engine::tween::PunchScale(*parent, {kPunch, kPunch, kPunch}, kPunchTime, 10, 1).OnComplete([parent] {
        // Ends at exactly 1, so the parent's resting scale has to be 1.
        parent->SetLocalScale(engine::Vector3::One());
    });
}

void SettingsMenu::ShowPair(std::array<engine::GameObject*, 2>& sprites, bool on) {
    if (sprites[0]) sprites[0]->SetActive(on);
    if (sprites[1]) sprites[1]->SetActive(!on);
}

}  // namespace stackshot
