#pragma once
// The menus around the run: the coin counter and its flying coins, the four
// upgrade buttons, the settings menu, the tutorial hint, and the run's clock
// and free-places count.
namespace engine { class Transform; }

namespace stackshot {

// `canvas` is the main scene's canvas, `upgradePanel` the main menu's upgrade
// block and `inGamePanel` the in-game panel. The buttons are named
// "UpgradeButton_<saveKey>", "SettingsButton", "SoundToggle",
// "VibrationToggle", "SettingsRestartButton", "SettingsCloseButton" and
// "SettingsAdminEntry" so that scripts can press them.
void BuildMenuUi(engine::Transform& canvas, engine::Transform& upgradePanel, engine::Transform& inGamePanel);

}  // namespace stackshot
