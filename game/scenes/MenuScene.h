#pragma once
// The menus around the run: the coin counter and its flying coins, the four
// upgrade buttons, the settings menu, the tutorial hint, and the run's clock
// and free-places count.
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

namespace stackshot {

// The upgrade block's height and one button's size, canvas units.
inline constexpr float kUpgradeBlockHeight = 236;
inline constexpr engine::Vector2 kUpgradeButtonSize{164, 220};

// A finger that slides from side to side at `at` of `parent`'s centre, showing
// how a run is steered; it never takes a touch.
void BuildFingerHint(engine::Transform& parent, engine::Vector2 at);

// `canvas` is the main scene's canvas, `upgradePanel` the main menu's upgrade
// block and `inGamePanel` the in-game panel. The buttons are named
// "UpgradeButton_<saveKey>", "SettingsButton", "SoundToggle",
// "VibrationToggle", "SettingsRestartButton", "SettingsCloseButton" and
// "SettingsAdminEntry" so that scripts can press them.
void BuildMenuUi(engine::Transform& canvas, engine::Transform& upgradePanel, engine::Transform& inGamePanel);

}  // namespace stackshot
