/*
 * Checks that a tutorial hint is shown once per installation, first through the real panel in a
 * booted game, then on a manager built by hand. The shown mark is a stored preference, so a
 * relaunch keeps it until the tutorials are reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/LevelLoader.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/TutorialPanel.h"
#include "tests/game/ui/MenuUiFixture.h"

namespace stackshot::test {
namespace {

struct TutorialTest : test::MenuUiFixture {
    const engine::Vector2 kPlayfield{360, 900};
    std::vector<std::string> shown;  // outlives the runtime's callbacks
};

TEST_F(TutorialTest, TheFirstLevelsHintShowsOnceThenNeverAgain) {
    BootMenus();
    UntilLevelLoaded();
    // The mark is already stored when the level has loaded, before the hint is visible.
    EXPECT_EQ(prefs.GetInt("tutorial_steer"), 1);
    auto& panel = Get<TutorialPanel>();
    EXPECT_FALSE(panel.content->activeSelf());  // only once the run starts
    Tap(kPlayfield);
    ASSERT_EQ(Raised(GameEventType::GameStart), 1);
    EXPECT_TRUE(panel.content->activeSelf());
    Seconds(1.05f);
    EXPECT_FALSE(panel.content->activeSelf());

    Relaunch();  // the same level, on the same installation
    UntilLevelLoaded();
    Tap(kPlayfield);
    EXPECT_FALSE(Get<TutorialPanel>().ThisTutorialLevel());
    EXPECT_FALSE(Get<TutorialPanel>().content->activeSelf());
}

TEST_F(TutorialTest, ShowTakesEveryEntryOfTheCurrentLevelInOrderOnce) {
    BootMenus();
    Frames(1);
    TutorialManager manager;
    // This manager is a plain local object, so the test hands it the level system itself.
    manager.levelSystem = db->LoadAll<LevelLoader>().front()->levelSystem;
    ASSERT_EQ(manager.levelSystem->CurrentLevelIndex(), 0);
    // Entry b belongs to level 1 while the current index is 0, so it must be passed over and leave
    // no key.
    for (auto [level, name] : {std::pair{0, "a"}, {1, "b"}, {0, "c"}}) {
        TutorialData entry;
        entry.level = level;
        entry.tutorialName = name;
        entry.onTutorialShowed.AddListener([this, n = std::string(name)] { shown.push_back(n); });
        manager.tutorialData.push_back(std::move(entry));
    }
    manager.Show();
    // The repeat adds nothing, since a and c are marked by now.
    manager.Show();
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(prefs.HasKey("tutorial_b"));
    manager.ResetTutorials();
    manager.Show();
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "c", "a", "c"}));
}

}  // namespace
}  // namespace stackshot::test
