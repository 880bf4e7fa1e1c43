/*
 * Plays the loop of a run in the booted game: menu, press to start, win or loss, then the reload
 * for the next try. The tests drive it with taps, button clicks and GameManager calls, step time,
 * and compare the visible panels and the level label. UntilLevelLoaded comes before a tap that
 * should start the run, because a press is ignored until the level is there; after Continue or
 * Restart it waits for the reload.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIQuery.h"
#include "engine/ui/UIRect.h"
#include "engine/scene/Transform.h"
#include "game/core/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/ui/InGamePanel.h"
#include "game/ui/SuccessPanel.h"
#include "game/ui/UIManager.h"
#include "tests/support/GameFixture.h"

namespace stackshot::test {
namespace {

struct RunCycleTest : test::GameFixture {
    // Panels come out in the order of allPanels, not of showing, so an expected list has Main
    // before InGame.
    std::vector<PanelType> Shown() {
        std::vector<PanelType> out;
        for (auto* p : UIManager::Instance()->allPanels)
            if (p->gameObject().activeSelf()) out.push_back(p->Type());
        return out;
    }
    std::string LevelText() {
        auto* panel = dynamic_cast<InGamePanel*>(UIManager::Instance()->GetPanel(PanelType::InGame));
        return panel->levelText->text;
    }
    const engine::Vector2 kPlayfield{360, 900};
};

using P = PanelType;

TEST_F(RunCycleTest, MainMenuAndInGameBeforeTheRunThenAPressStartsIt) {
    Boot();
    UntilLevelLoaded();
    EXPECT_EQ(Shown(), (std::vector<P>{P::Main, P::InGame}));
    EXPECT_EQ(LevelText(), "Level 1");
    Tap(kPlayfield);
    EXPECT_EQ(Raised(GameEventType::GameStart), 1);
    EXPECT_EQ(Shown(), (std::vector<P>{P::InGame}));
    Tap(kPlayfield);  // the main menu is gone: no second run
    EXPECT_EQ(Raised(GameEventType::GameStart), 1);
}

TEST_F(RunCycleTest, APressBeforeLevelLoadedDoesNothing) {
    Boot();
    auto& input = rt->Service<engine::Input>();
    input.PointerDown(kPlayfield);
    input.PointerUp();
    Frames(1);
    // Proves that the press came too early; the frames after it show that it is not kept and acted
    // on later.
    ASSERT_EQ(Raised(GameEventType::LevelLoaded), 0);
    Frames(5);
    EXPECT_EQ(Raised(GameEventType::GameStart), 0);
}

TEST_F(RunCycleTest, APressThatStartedOverTheUpgradeBlockDoesNotStartTheRun) {
    Boot();
    UntilLevelLoaded();
    Seconds(0.6f);  // the block has slid in
    auto* block = rt->scenes().GetActiveScene()->Find("UpgradePanel");
    ASSERT_NE(block, nullptr);
    auto& input = rt->Service<engine::Input>();
    // Where the press began decides: the release at y 700 is off the block, but the start at y 190
    // was on it.
    input.PointerDown({360, 190});
    Frames(1);
    input.PointerMove({360, 700});  // dragging off the block does not help
    input.PointerUp();
    Frames(2);
    EXPECT_EQ(Raised(GameEventType::GameStart), 0);
}

TEST_F(RunCycleTest, SuccessPanelOneSecondAfterAWinAndContinueLoadsTheNextLevel) {
    Boot();
    UntilLevelLoaded();
    Tap(kPlayfield);
    GameManager::Instance()->WinGame();
    // At 60 frames a second the panel is still hidden one frame short of the full second and shows
    // on the next.
    Frames(59);
    EXPECT_EQ(Shown(), (std::vector<P>{P::InGame}));
    Frames(1);
    EXPECT_EQ(Shown(), (std::vector<P>{P::Success}));
    Seconds(0.5f);
    Click("ContinueButton");
    UntilLevelLoaded(60);  // the fade, then the reload
    EXPECT_EQ(LevelText(), "Level 2");
    EXPECT_EQ(Shown(), (std::vector<P>{P::Main, P::InGame}));
    // The stored level counts from 0, so 1 goes with the label "Level 2".
    EXPECT_EQ(prefs.GetInt("level"), 1);
}

// The success screen's header slides in from off the left edge in 0.35 s, then
// pops while its "LEVEL COMPLETE" grows from nothing to full size in 0.25 s.
TEST_F(RunCycleTest, TheSuccessHeaderSlidesInFromTheLeftThenItsTextGrowsIn) {
    Boot();
    UntilLevelLoaded();
    Tap(kPlayfield);
    GameManager::Instance()->WinGame();
    Frames(60);
    ASSERT_EQ(Shown(), (std::vector<P>{P::Success}));
    auto* panel = dynamic_cast<SuccessPanel*>(UIManager::Instance()->GetPanel(PanelType::Success));
    ASSERT_TRUE(panel && panel->headerContainer && panel->levelCompletedText);
    auto header = [panel] { return panel->headerContainer->gameObject().GetComponent<engine::UIRect>()->ScreenRect(); };
    auto text = [panel] { return panel->levelCompletedText->localScale().x; };
    EXPECT_LT(header().x + header().width, 0) << "the header starts off the screen's left edge";
    EXPECT_EQ(text(), 0);
    Seconds(0.2f);
    const float midway = header().x;
    EXPECT_LT(midway, 40);
    EXPECT_EQ(text(), 0) << "the text waits for the header";
    // 0.4 s in, the 0.35 s slide is over and the text is 0.05 s into its growth. 0.3 s later both
    // have ended, since 0.35 + 0.25 = 0.6 s.
    Seconds(0.2f);
    EXPECT_NEAR(header().Center().x, 360, 40) << "the header is in, punching about its place";
    EXPECT_GT(text(), 0);
    Seconds(0.3f);
    EXPECT_NEAR(header().Center().x, 360, 1);
    EXPECT_FLOAT_EQ(text(), 1);
}

TEST_F(RunCycleTest, ALossShowsTheFailPanelAtOnceAndRestartKeepsTheLevel) {
    Boot();
    UntilLevelLoaded();
    Tap(kPlayfield);
    GameManager::Instance()->LoseGame();
    // Checked without stepping a frame: unlike the win, a loss has no delay.
    EXPECT_EQ(Shown(), (std::vector<P>{P::Fail}));
    Click("RestartButton");
    UntilLevelLoaded(60);
    EXPECT_EQ(LevelText(), "Level 1");
    EXPECT_EQ(prefs.GetInt("virtualLevel"), 0);
}

TEST_F(RunCycleTest, AReloadDuringTheWinSecondNeverShowsTheSuccessPanel) {
    Boot();
    UntilLevelLoaded();
    Tap(kPlayfield);
    GameManager::Instance()->WinGame();
    Seconds(0.5f);
    Click("InGameRestartButton");
    UntilLevelLoaded();
    // Two seconds run well past the half second that was left of the wait, so a success call
    // surviving the reload would show here.
    Seconds(2);
    EXPECT_EQ(Shown(), (std::vector<P>{P::Main, P::InGame}));
}

TEST_F(RunCycleTest, InGamePanelShowsTheDisplayCounterEvenAfterTheProgressionWrapped) {
    prefs.SetInt("chapter", 1);
    prefs.SetInt("level", 0);
    // The label is virtualLevel plus one, 31; taken from level it would read "Level 1".
    prefs.SetInt("virtualLevel", 30);
    Boot();
    UntilLevelLoaded();
    EXPECT_EQ(LevelText(), "Level 31");
}

}  // namespace
}  // namespace stackshot::test
