/*
 * Plays the settings menu in a booted game, mostly through its real buttons, and reads the outcome
 * from object visibility, raised events and stored preferences. The preferences live through a
 * relaunch, so what one launch writes is what the next must show. Waits after each open or close
 * give the panel time to slide before its state is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/ui/SettingsMenu.h"
#include "tests/game/ui/MenuUiFixture.h"

namespace stackshot::test {
namespace {

struct SettingsMenuTest : test::MenuUiFixture {
    SettingsMenu& Menu() { return Get<SettingsMenu>(); }
    void Open() {
        Click("SettingsButton");
        Seconds(0.3f);  // slid into view
    }
    bool RootShown() { return Menu().settingsRoot->activeSelf(); }
};

struct SwitchCase {
    const char* button;
    const char* key;
    const char* otherKey;
    // Pointers to members let one loop body read a different sprite pair and state for each
    // switch.
    std::array<engine::GameObject*, 2> SettingsMenu::*sprites;
    bool (SettingsMenu::*state)() const;
};

TEST_F(SettingsMenuTest, EachSwitchFlipsOnlyItsOwnStoredSettingAndSurvivesARelaunch) {
    const SwitchCase cases[] = {
        {"SoundToggle", "Sound", "Haptic", &SettingsMenu::soundSprites, &SettingsMenu::SoundState},
        {"VibrationToggle", "Haptic", "Sound", &SettingsMenu::hapticSprites, &SettingsMenu::HapticState},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Both keys go, because the first case leaves Sound at 0 and the second expects it to read
        // 1 as its other key.
        prefs.DeleteKey("Sound");
        prefs.DeleteKey("Haptic");
        Relaunch();
        UntilLevelLoaded();
        EXPECT_TRUE((Menu().*c.state)());  // nothing stored: on
        Open();
        Click(c.button);
        // The fallback is 1, so a 0 here can only come from a stored value.
        EXPECT_EQ(prefs.GetInt(c.key, 1), 0);
        EXPECT_EQ(prefs.GetInt(c.otherKey, 1), 1);

        Relaunch();
        UntilLevelLoaded();
        EXPECT_FALSE((Menu().*c.state)());
        auto& sprites = Menu().*c.sprites;
        // With the setting off, the first sprite is hidden and the second shown.
        EXPECT_FALSE(sprites[0]->activeSelf());
        EXPECT_TRUE(sprites[1]->activeSelf());
    }
}

TEST_F(SettingsMenuTest, OpeningWhileOpenClosesAndAQuickReopenStaysOpen) {
    BootMenus();
    UntilLevelLoaded();
    Open();
    ASSERT_TRUE(RootShown());
    Menu().OpenSettingsPanel();  // open already: closes
    Seconds(0.3f);
    EXPECT_FALSE(RootShown());
    EXPECT_FALSE(Menu().IsOpen());

    Menu().OpenSettingsPanel();
    Seconds(0.3f);
    Menu().CloseSettingsPanel();
    // Three frames leave the close still running; the half second after the reopen would expose a
    // close that still hid the panel.
    Frames(3);
    Menu().OpenSettingsPanel();  // before the close has slid away
    Seconds(0.5f);
    EXPECT_TRUE(RootShown());
    EXPECT_EQ(Menu().transform().localPosition().y, 0);
}

TEST_F(SettingsMenuTest, TheHiddenEntryOpensTheAdminPanelOnTheFifthClick) {
    BootMenus();
    UntilLevelLoaded();
    Open();
    auto* admin = Find("AdminPanel");
    ASSERT_NE(admin, nullptr);
    // Starting at 1 makes one click fewer than the threshold, so the click after reopening is the
    // one that counts.
    for (int i = 1; i < SettingsMenu::kAdminPanelClicks; ++i) Click("SettingsAdminEntry");
    EXPECT_FALSE(admin->activeSelf());
    // Closing and reopening keeps the count.
    Click("SettingsCloseButton");
    Seconds(0.3f);
    Open();
    Click("SettingsAdminEntry");
    EXPECT_TRUE(admin->activeSelf());
    EXPECT_EQ(Menu().AdminPanelClickCount(), 0);
}

TEST_F(SettingsMenuTest, RestartReloadsTheSameLevel) {
    prefs.SetInt("level", 1);
    BootMenus();
    UntilLevelLoaded();
    Open();
    Click("SettingsRestartButton");
    UntilLevelLoaded(60);
    // The count runs from boot: one load at launch, one from the restart.
    EXPECT_EQ(Raised(GameEventType::LevelLoaded), 2);
    EXPECT_EQ(prefs.GetInt("level"), 1);
    EXPECT_EQ(prefs.GetInt("virtualLevel"), 0);
}

}  // namespace
}  // namespace stackshot::test
