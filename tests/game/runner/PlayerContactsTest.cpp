/*
 * Puts track objects in the runner's way and checks what touching them does: recoil, pay, finish,
 * knock-back and speed change. A test places an object from a layout line, steps frames so that
 * the contact happens, then reads the runner, the money, the effect pools and the recorded events.
 * A frame is 1/60 s, and many frame counts are picked to land just before or after a timed moment.
 * Money, events and effects add up within a test, so repeated cases compare with the values taken
 * before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/haptics/HapticKind.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "game/progression/Currency.h"
#include "game/combat/ICollectable.h"
#include "tests/game/runner/RunnerTrack.h"

namespace stackshot::test {
namespace {

using PlayerContactsTest = test::RunnerTrack;

// Writes its name into a list shared with the test when collected, and keeps the position it was
// given. The list must outlive the component, which holds only a pointer to it.
struct RecordingCollectable : engine::Component, ICollectable {
    RecordingCollectable(std::vector<std::string>& log, std::string name) : log(&log), name(std::move(name)) {}
    void Collect(engine::Vector3 at) override {
        log->push_back(name);
        position = at;
    }
    std::vector<std::string>* log;
    std::string name;
    engine::Vector3 position{};
};

TEST_F(PlayerContactsTest, ObstacleBouncesTheRunnerOnceAndASecondOneWithinTheRecoilIsPassedThrough) {
    auto& first = Place(R"({"kind": "Obstacle", "position": [0, 0, 0.5]})");
    auto& second = Place(R"({"kind": "Obstacle", "position": [0, 0, -1.5]})");
    Frames();
    EXPECT_TRUE(player->IsObstacleHit());
    EXPECT_FALSE(first.activeSelf());
    EXPECT_EQ(ActiveItems("ObstacleFX"), 1);

    // The bounce carries the runner 3 back over 0.5 s, through the second obstacle.
    Frames(20);
    EXPECT_TRUE(player->IsObstacleHit());
    Frames(10);
    EXPECT_FALSE(player->IsObstacleHit());
    EXPECT_NEAR(Position().z, -3, 1e-4f);
    EXPECT_TRUE(second.activeSelf());
    // Still one effect: passing through the second obstacle neither used it up nor played
    // anything.
    EXPECT_EQ(ActiveItems("ObstacleFX"), 1);
}

TEST_F(PlayerContactsTest, AnObstacleHitJustAfterARecoilGetsAWholeRecoilOfItsOwn) {
    Place(R"({"kind": "Obstacle", "position": [0, 0, 0.5]})");
    Frames(33);  // the bounce ended at 0.5 s; the first hit's own limit, 0.6 s, is still to come
    ASSERT_FALSE(player->IsObstacleHit());
    // Placed at z -3, exactly where the first bounce set the runner down, so the next frame is a
    // hit.
    Place(R"({"kind": "Obstacle", "position": [0, 0, -3]})");
    Frames();
    ASSERT_TRUE(player->IsObstacleHit());
    Frames(10);  // past the first hit's limit: it must not end the second recoil
    EXPECT_TRUE(player->IsObstacleHit());
    // Makes 30 frames since the second hit, the full 0.5 s of its bounce.
    Frames(20);
    EXPECT_FALSE(player->IsObstacleHit());
}

// A pickup is worth 50 plus the income track's value. At level 1 with 2.5 per level that is 52.5:
// the label shows $52.5 and the money grows by 52.
TEST_F(PlayerContactsTest, MoneyPaysTheWholePartOfItsValueAndShowsAllOfIt) {
    struct Case {
        float incomePerLevel;
        const char* shown;
        float added;
    } cases[] = {
        {2.5f, "$52.5", 52},
        {2.9f, "$52.9", 52},  // truncated, not rounded
        {0, "$50", 50},
    };
    float z = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // The stats point at this very track, so the new value holds for the next pickup without a
        // reload.
        income.increaseValue = c.incomePerLevel;
        const float before = Currency::Instance()->CurrentCurrency();
        const int earned = Raised(GameEventType::EarnedMoney);
        const int effects = ActiveItems("MoneyFX");
        // Emptied for each case, so the single record expected below belongs to this pickup.
        haptics->Clear();
        // Each pickup further along; the runner is moved onto it.
        auto& money = Place(R"({"kind": "Money", "position": [1, 0, )" + std::to_string(z) + "]}");
        player->transform().SetPosition({1, 0, z});
        z += 5;
        Frames();
        EXPECT_FALSE(money.activeSelf());
        EXPECT_FLOAT_EQ(Currency::Instance()->CurrentCurrency() - before, c.added);
        EXPECT_EQ(Raised(GameEventType::EarnedMoney), earned + 1);
        auto* label = pools->gameObject().GetComponentInChildren<MoneyParticle>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->moneyText->text, c.shown);
        EXPECT_NEAR(label->transform().position().y, 4, 1e-4f) << "4 above the pickup";
        EXPECT_EQ(ActiveItems("MoneyFX"), effects + 1);
        ASSERT_EQ(haptics->records().size(), 1u);
        EXPECT_EQ(haptics->records()[0].kind, engine::HapticKind::LightImpact);
        Frames(40);  // the label goes back to its pool
    }
}

TEST_F(PlayerContactsTest, MoneyWithoutItsLabelPoolPaysNothing) {
    // Index 2 is the label pool, the last one BuildManagers adds. Pools are looked up by name, so
    // renaming it makes it unfindable; a pool inserted before it would shift the index.
    pools->pools[2].Name = "Elsewhere";
    auto& money = Place(R"({"kind": "Money", "position": [0, 0, 0]})");
    engine::LogCapture log;
    Frames();
    EXPECT_EQ(Currency::Instance()->CurrentCurrency(), 0);
    // The pickup stays in place and nothing is paid or raised, so the label has to be obtained
    // before any of the payment is done.
    EXPECT_TRUE(money.activeSelf());
    EXPECT_EQ(Raised(GameEventType::EarnedMoney), 0);
    EXPECT_TRUE(log.Contains("PlusMoneyFX"));
}

TEST_F(PlayerContactsTest, FinishLineRaisesReachedFinishBeforeItsCollectablesAreCollected) {
    std::vector<std::string> calls;
    // The event and the collectables write into one list, which turns their order into a plain
    // comparison.
    bus->SubscribeEvent(GameEventType::ReachedFinish, [&] { calls.push_back("ReachedFinish"); });
    auto& line = Place(R"({"kind": "FinishLine", "position": [0, 0, 0.3]})");
    auto& a = line.AddComponent<RecordingCollectable>(calls, "a");
    line.AddComponent<RecordingCollectable>(calls, "b");
    player->transform().SetPosition({2, 0, 0});
    Frames();
    EXPECT_EQ(calls, (std::vector<std::string>{"ReachedFinish", "a", "b"}));
    // The collectables receive the runner's position, not that of the line at z 0.3.
    EXPECT_EQ(a.position, (engine::Vector3{2, 0, 0}));
    EXPECT_EQ(movement().forwardSpeed, config->FinishSpeed);
}

TEST_F(PlayerContactsTest, FinishObjectWinsOnceAndStopsTheRunner) {
    StartRun();
    Frames(5);
    EXPECT_TRUE(movement().forward);
    Place(R"({"kind": "FinishField", "position": [0, 0, -1], "rows": 1})");
    Frames();
    EXPECT_EQ(Raised(GameEventType::GameWon), 1);
    EXPECT_EQ(Raised(GameEventType::GameEnd), 1);
    EXPECT_FALSE(movement().forward);
    EXPECT_FALSE(movement().slide);

    // A second finish object touching the runner after the win must not raise the events again.
    Place(R"({"kind": "FinishField", "position": [0, 0, -0.5], "rows": 1})");
    Frames(3);
    EXPECT_EQ(Raised(GameEventType::GameWon), 1);
    EXPECT_EQ(Raised(GameEventType::GameEnd), 1);
}

TEST_F(PlayerContactsTest, ForceBackThrowsTheRunnerBackAndRunsItAgainOnLanding) {
    struct Case {
        bool workOnce;
        int landings;
    } cases[] = {{true, 1}, {false, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.workOnce);
        player->transform().SetPosition({0, 0, 0});
        auto& pad = Place(R"({"kind": "ForceBack", "position": [0, 0, 3], "jumpDistance": 6, "jumpTime": 0.5,
                              "workOnce": )" +
                          std::string(c.workOnce ? "true" : "false") + "}");
        int landings = 0;
        movement().OnChange = [&](bool forward, bool) { landings += forward; };
        StartRun();
        // Starting the run also switches forward on, which the callback counts; only landings
        // should remain.
        landings = 0;
        // The pad is reached at 0.45 s; each throw takes 0.5 s and the way back 0.6 s.
        Frames(200);
        // When the pad keeps working, the landings come at 0.95, 2.05 and 3.15 s. The 200 frames
        // end at 3.33 s, before a fourth at 4.25 s.
        EXPECT_EQ(landings, c.landings);
        // Taken off the track so that it cannot throw the runner in the next case.
        pad.SetActive(false);
        // The callback refers to this pass's local counter, so it must be gone before the counter
        // is.
        movement().OnChange = nullptr;
    }
}

TEST_F(PlayerContactsTest, AKnockBackThatLandsAfterTheRunEndedLeavesTheRunnerStill) {
    Place(R"({"kind": "ForceBack", "position": [0, 0, 3], "jumpDistance": 6, "jumpTime": 0.5})");
    StartRun();
    Frames(30);  // thrown back at 0.4 s, in the air until 0.9 s
    // The win comes at 0.5 s, in mid-air. Landing normally sets the runner going again, and here
    // it must not.
    GameManager::Instance()->WinGame();
    Frames(60);  // landed
    EXPECT_FALSE(movement().forward);
    EXPECT_FALSE(movement().slide);
    const float z = Position().z;
    Frames(30);
    EXPECT_EQ(Position().z, z);
}

// The zone reaches forward from its position, over z 6 to 12. Were it centred there, it would
// start at 3 and the reading taken at z 4 would already be 15.
TEST_F(PlayerContactsTest, SpeedZoneOverridesTheForwardSpeedWhileTheRunnerIsInside) {
    Place(R"({"kind": "SpeedZone", "position": [0, 0, 6], "speed": 15, "length": 6})");
    StartRun();
    auto speed = [&] {
        const float z = Position().z;
        Frames();
        // Distance covered in one frame over its time, divided by the ramp so that a speed still
        // building up compares with the configured one.
        return (Position().z - z) / kFrame / movement().Ramp();
    };
    while (Position().z < 4) Frames();
    EXPECT_NEAR(speed(), 10, 1e-3f);
    while (Position().z < 8) Frames();
    EXPECT_NEAR(speed(), 15, 1e-3f);
    while (Position().z < 14) Frames();
    EXPECT_NEAR(speed(), 10, 1e-3f);
}

}  // namespace
}  // namespace stackshot::test
