/*
 * Checks the readouts on the menu and during a run: the clock, the free places, a fill bar,
 * floating texts and the evolution icons. Apart from the plain time format test, each test boots
 * the real menus through BootMenus, changes a stat, a setting or the time, and reads back the
 * text, sprite or value. For the free places and the icons, the matching event redraws them within
 * the same frame.
 */
#include <gtest/gtest.h>

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/progression/PlayerStats.h"
#include "game/stickmen/StickmanManager.h"
#include "game/ui/CapacityValueText.h"
#include "game/ui/EvolutionIcon.h"
#include "game/ui/LevelTimer.h"
#include "game/ui/UIFill.h"
#include "game/ui/UIHudSpawner.h"
#include "tests/game/ui/MenuUiFixture.h"

namespace stackshot::test {
namespace {

struct HudTest : test::MenuUiFixture {};

TEST(LevelTimerFormat, MinutesAndSecondsWithoutHours) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Minutes wrap at the hour: 3661 s is 61 minutes and 1 second and shows as 01:01, the same
    // text as 61 s.
    for (Case c : {Case{0, "00:00"}, Case{61, "01:01"}, Case{3599, "59:59"}, Case{3600, "00:00"}, Case{3661, "01:01"}})
        EXPECT_EQ(LevelTimer::Format(c.seconds), c.text) << c.seconds;
}

TEST_F(HudTest, TheClockCountsFromTheRunsStartAndKeepsItsLastTime) {
    BootMenus();
    UntilLevelLoaded();
    auto& clock = Get<LevelTimer>();
    Seconds(2);  // nothing before the run
    EXPECT_EQ(clock.timeTextField->text, "00:00");
    Tap({360, 900});
    ASSERT_EQ(Raised(GameEventType::GameStart), 1);
    Seconds(0.9f);
    EXPECT_EQ(clock.Seconds(), 0);  // the first tick comes a second after the start
    // 2.1 s after the start two whole ticks have passed. Losing the run then stops the clock, so
    // two more seconds leave it at 2.
    Seconds(1.2f);
    EXPECT_EQ(clock.timeTextField->text, "00:02");
    GameManager::Instance()->LoseGame();
    Seconds(2);
    EXPECT_EQ(clock.Seconds(), 2);
    EXPECT_EQ(clock.timeTextField->text, "00:02");
}

TEST_F(HudTest, FreePlacesFollowTheCapacityAndTheTowerAndMayBeNegative) {
    BootMenus();
    UntilLevelLoaded();
    Seconds(0.2f);  // the first count comes 0.1 s after it initialises
    auto& places = Get<CapacityValueText>();
    auto& text = *places.gameObject().GetComponent<engine::Text>();
    ASSERT_NE(StickmanManager::Instance(), nullptr) << "the main scene builds the tower";
    const int capacity = PlayerStats::Instance()->CapacityLevel();
    const int stickmen = static_cast<int>(StickmanManager::Instance()->Stickmen().size());
    ASSERT_GT(stickmen, 0);
    EXPECT_EQ(text.text, std::to_string(capacity - stickmen));
    struct Case {
        GameEventType refresh;
        int shown;
    };
    for (Case c : {Case{GameEventType::CapacityChanged, -2}, Case{GameEventType::MinigameEnter, 3}}) {
        // The text is capacity minus stickmen plus addition, so this cancels the real counts. With
        // 10 places and 4 stickmen, showing -2 needs 4 - 10 - 2 = -8, and 10 - 4 - 8 = -2.
        places.addition = stickmen - capacity + c.shown;  // two more stickmen than places, then three free
        EventManager::Instance()->RaiseEvent(c.refresh);
        EXPECT_EQ(text.text, std::to_string(c.shown));
    }
}

TEST_F(HudTest, ABarRunsAtTwiceItsSpeedUntilTheGapIsATenthThenSlowsEvenly) {
    BootMenus();
    auto& go = engine::GameObject::Create("Bar");
    auto& image = go.AddComponent<engine::Image>();
    auto& bar = go.AddComponent<UIFill>();
    bar.speed = 1;
    bar.SetEnabled(false);  // stepped by hand below, not by the stats
    Frames(1);
    bar.Start();
    // A long step stops at its target instead of passing it, so one second is enough to leave a
    // known start of 0.2.
    bar.Step(0.2f, 1);  // settle at 0.2
    ASSERT_FLOAT_EQ(bar.Value(), 0.2f);
    struct Case {
        float dt, speed, value;
    };
    // Gap 0.6, 0.4, 0.2: full speed; then 0.1 (still full), 0.05, 0.
    for (Case c : {Case{0.1f, 2, 0.4f}, Case{0.1f, 2, 0.6f}, Case{0.025f, 2, 0.65f}, Case{0.025f, 2, 0.7f},
                   Case{0.02f, 2, 0.74f}, Case{0.04f, 1.6f, 0.8f}}) {
        // The speed is 1 + gap / 0.1, at most 2, taken from the gap before the move. At 0.74 the
        // gap is 0.06, so the speed is 1.6; 0.04 s of that would cover 0.064, and the value stops
        // at 0.8.
        bar.Step(0.8f, c.dt);
        EXPECT_NEAR(bar.NewSpeed(), c.speed, 1e-4f);
        EXPECT_NEAR(bar.Value(), c.value, 1e-4f);
    }
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.8f);
    bar.Step(0.8f, 0.1f);
    EXPECT_FLOAT_EQ(bar.NewSpeed(), 1);  // no gap: the base speed
}

TEST_F(HudTest, TwoFloatingTextsInOneFrameShareAFreeTextAndTheLaterWins) {
    BootMenus();
    Frames(2);
    auto& go = engine::GameObject::Create("HudSpawner", &Find("Canvas")->transform());
    go.AddComponent<engine::UIRect>().Stretch();
    auto& spawner = go.AddComponent<UIHudSpawner>();
    spawner.poolAmount = 3;
    spawner.textPrefab = {"FloatingText", [](engine::Transform* parent) -> engine::GameObject& {
                              auto& text = engine::GameObject::Create("FloatingText", parent);
                              text.AddComponent<engine::UIRect>();
                              text.AddComponent<engine::Text>();
                              return text;
                          }};
    Frames(1);
    ASSERT_EQ(spawner.ScoreTexts().size(), 3u);
    auto& target = engine::GameObject::Create("Target").transform();
    spawner.SpawnText(target, {0, 1, 0}, "+5", engine::Color::White());
    // No frame passes between the two calls, so the second takes the same text again and replaces
    // "+5"; the other two of the pool stay free.
    spawner.SpawnText(target, {0, 1, 0}, "+7", engine::Color::FromRgb(0xff0000));
    Frames(1);
    int active = 0;
    for (auto* text : spawner.ScoreTexts())
        if (text->gameObject().activeSelf()) {
            ++active;
            EXPECT_EQ(text->text, "+7");
            EXPECT_EQ(text->color.r, 1);
        }
    EXPECT_EQ(active, 1);
    Seconds(0.8f);
    for (auto* text : spawner.ScoreTexts()) EXPECT_FALSE(text->gameObject().activeSelf());
}

}  // namespace
}  // namespace stackshot::test

namespace stackshot::test {
namespace {

TEST_F(HudTest, EvolutionIconsShowTheCurrentAndNextAgeAndFollowPurchases) {
    // Stored before the boot so that the icons find it when they first draw.
    prefs.SetInt("Evolutionlevel", 19);  // age 2, one level short of age 3
    BootMenus();
    Frames(2);
    auto& icons = Get<EvolutionIcon>();
    // Joins the four sprite names afresh on each call, so one comparison covers the normal and
    // grey icons of both ages.
    auto sprites = [&icons] {
        return std::string(icons.currentImage->sprite) + "," + icons.disableCurrentImage->sprite + "," +
               icons.nextImage->sprite + "," + icons.disableNextImage->sprite;
    };
    EXPECT_EQ(sprites(), "age02,age02_grey,age03,age03_grey");
    prefs.SetInt("Evolutionlevel", 20);
    EventManager::Instance()->RaiseEvent(GameEventType::EvolutionUpgradePurchased);
    EXPECT_EQ(sprites(), "age03,age03_grey,age04,age04_grey");
    prefs.SetInt("Evolutionlevel", 500);  // past the last age: the next icons keep what they showed
    EventManager::Instance()->RaiseEvent(GameEventType::EvolutionUpgradePurchased);
    EXPECT_EQ(sprites(), "age12,age12_grey,age04,age04_grey");
}

}  // namespace
}  // namespace stackshot::test
