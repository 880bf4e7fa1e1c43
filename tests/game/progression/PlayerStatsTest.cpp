/*
 * Checks the numbers the player's stats derive from three sources: config values, stored upgrade
 * levels and gains made during the run. The fixture builds four tracks, a config and an indicator,
 * then steps one frame so the stats start. The tables overwrite the stored level and the run-local
 * base on the live object before reading, so they rely on the stats following the store rather
 * than a value kept from the start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextMesh.h"
#include "game/progression/PlayerStats.h"
#include "game/ui/TextIndicator.h"
#include "tests/game/progression/ProgressionWorld.h"
#include "tests/support/AllocationCounter.h"

namespace stackshot::test {
namespace {
struct PlayerStatsTest : test::ProgressionWorld {
    PlayerStats* stats = nullptr;
    engine::TextMesh* label = nullptr;

    // Ages 1..ageCount; the stats start on the first frame.
    void Build(int ageCount, std::vector<float> thresholds, int maxStickmen) {
        // The last three numbers are default value, increase per level and default price. The
        // third string is the save key, and the stored level lives under that key followed by
        // "level".
        Load({{"e.json", TrackJson("Evo", "EvolutionUpgradePurchased", "Evolution", 0, 1, 50)},
              {"c.json", TrackJson("Cap", "CapacityUpgradePurchased", "Capacity", 0, 1, 50)},
              {"r.json", TrackJson("Rate", "FireRateUpgradePurchased", "FireRate", 0, 0.01f, 30)},
              {"i.json", TrackJson("Inc", "IncomeUpgradePurchased", "Income", 0, 2.5f, 40)}});
        // Load has to come first, because it sets the config that the ages are put into.
        SetAges(ageCount);
        config->CapasityThresholds = std::move(thresholds);
        config->MaxStickmanCount = maxStickmen;
        // Set before the frame below, in which the stats take their starting values from the
        // config.
        config->Evolution = 0;
        config->FireRange = 22;
        config->FireRate = 0.75f;

        auto& text = engine::GameObject::Create("Indicator").AddComponent<engine::TextMesh>();
        auto& indicator = text.gameObject().AddComponent<TextIndicator>();
        indicator.textMesh = &text;
        indicator.show = true;
        label = &text;

        stats = &engine::GameObject::Create("Stats").AddComponent<PlayerStats>();
        stats->EvolutionUpgrade = &Track("Evo");
        stats->CapasityUpgrade = &Track("Cap");
        stats->FireRateUpgrade = &Track("Rate");
        stats->IncomeUpgrade = &Track("Inc");
        ShowStatChanges(*stats);  // as the progression builder wires it
        Frames(1);
    }
};

TEST_F(PlayerStatsTest, EvolutionClimbsAStageEveryTenLevelsAndStopsAtTheLastAge) {
    Build(4, {1, 2, 3, 4}, 4);
    // Evolution is 1 plus a tenth per stored level plus the base: level 25 gives 3.5, halfway from
    // age 3 to 4. Level 57 would give 6.7 but is held at the last of the 4 ages. In the last row 1
    // + 0.1 + 1.5 = 2.6 selects age 2, while the level and the next age still follow the stored
    // level alone, so the percentage is full.
    struct Case {
        int stored;  // evolution track level
        float base;
        int level;
        float evolution;
        int age, nextAge;  // nextAge 0: none
        float percent;
    } cases[] = {
        {1, 0, 1, 1.1f, 1, 2, 0.1f},  // a fresh install
        {9, 0, 1, 1.9f, 1, 2, 0.9f}, {10, 0, 2, 2, 2, 3, 0}, {25, 0, 3, 3.5f, 3, 4, 0.5f},
        {30, 0, 4, 4, 4, 0, 1},      {57, 0, 4, 4, 4, 0, 1},  // the last stage, whatever is bought
        {1, 1.5f, 1, 2.6f, 2, 2, 1},                          // run-local evolution past the next stage
    };
    for (const Case& c : cases) {
        prefs.SetInt("Evolutionlevel", c.stored);
        stats->BaseEvolution = c.base;
        SCOPED_TRACE("level " + std::to_string(c.stored) + " base " + std::to_string(c.base));
        EXPECT_EQ(stats->EvolutionLevel(), c.level);
        EXPECT_FLOAT_EQ(stats->Evolution(), c.evolution);
        ASSERT_NE(stats->EvolutionData(), nullptr);
        EXPECT_EQ(stats->EvolutionData()->Age, c.age);
        // The last stage has no next age and yields null, so callers must check before reading it.
        if (c.nextAge) {
            ASSERT_NE(stats->NextEvolutionData(), nullptr);
            EXPECT_EQ(stats->NextEvolutionData()->Age, c.nextAge);
        } else {
            EXPECT_EQ(stats->NextEvolutionData(), nullptr);
        }
        EXPECT_NEAR(stats->EvolutionPercent(), c.percent, 1e-5f);
    }
}

TEST_F(PlayerStatsTest, CapacityMovesATenthPerLevelWithinMaxStickmanCountSteps) {
    Build(4, {1, 2, 3, 4, 5}, 3);
    // Stored level 35 would give 4.5, but the whole step is limited to 3 and the fraction kept, so
    // it reads 3.5 just like level 25. The run-local base is added after that limit: 3.5 + 2 =
    // 5.5, which passes the last threshold and fills the percentage.
    struct Case {
        int stored;  // capacity track level
        float base;
        float capacity;
        int level;
        float percent;
    } cases[] = {
        {1, 0, 1.1f, 1, 0.1f},                                                  // a fresh install
        {1, 0.9f, 2, 2, 0},                                                     // an amphora's 0.9 lifts it a step
        {10, 0, 2, 2, 0},      {25, 0, 3.5f, 3, 0.5f}, {35, 0, 3.5f, 3, 0.5f},  // the step stops at MaxStickmanCount
        {35, 2, 5.5f, 5, 1},                                                    // past the last threshold
    };
    for (const Case& c : cases) {
        prefs.SetInt("Capacitylevel", c.stored);
        stats->BaseCapasity = c.base;
        SCOPED_TRACE("level " + std::to_string(c.stored) + " base " + std::to_string(c.base));
        EXPECT_FLOAT_EQ(stats->Capacity(), c.capacity);
        EXPECT_EQ(stats->CapacityLevel(), c.level);
        EXPECT_NEAR(stats->CapacityPercent(), c.percent, 1e-5f);
    }
}

TEST_F(PlayerStatsTest, RateAndRangeChangesAreClampedAndShownOverTheTower) {
    Build(4, {1, 2, 3, 4}, 4);
    // A rate gain shortens the interval: +10 takes 0.06 off 0.75. The interval stays within 0.1
    // and 3, the range within 15 and 99999. The label shows the amount asked for, even where the
    // clamp applied less.
    struct Case {
        bool rate;  // else range
        float amount;
        float expected;
        const char* shown;
    } cases[] = {
        {true, 10, 0.69f, "+10 RATE"},   {true, 1000, 0.1f, "+1000 RATE"},   {true, -1000, 3, "-1000 RATE"},
        {false, -100, 15, "-100 RANGE"}, {false, 2.5f, 24.5f, "+2.5 RANGE"}, {false, 200000, 99999, "+200000 RANGE"},
    };
    for (const Case& c : cases) {
        // Put back for each row, so that one row's gain doesn't carry into the next.
        stats->BaseFireRate = 0.75f;
        stats->BaseFireRange = 22;
        if (c.rate) stats->IncreaseFireRate(c.amount);
        else stats->IncreaseFireRange(c.amount);
        // The rate is read from the base field because FireRate() also takes off the upgrade
        // track's share.
        EXPECT_FLOAT_EQ(c.rate ? stats->BaseFireRate : stats->FireRange(), c.expected) << c.shown;
        EXPECT_EQ(label->text, c.shown);
    }
}

TEST_F(PlayerStatsTest, FireRateUpgradeShortensTheIntervalDownToTheFloor) {
    Build(4, {1, 2, 3, 4}, 4);
    struct Case {
        int stored;
        // Each level takes 0.01 s off 0.75: level 20 gives 0.55 and level 65 reaches 0.1. Level 90
        // would go negative without the floor.
        float fireRate;
    } cases[] = {{1, 0.74f}, {20, 0.55f}, {65, 0.1f}, {90, 0.1f}};
    for (const Case& c : cases) {
        prefs.SetInt("FireRatelevel", c.stored);
        EXPECT_NEAR(stats->FireRate(), c.fireRate, 1e-5f) << c.stored;
    }
}

TEST_F(PlayerStatsTest, FirstFrameStartsFromTheConfigAndRunLocalGainsAreAnnounced) {
    Build(4, {1, 2, 3, 4}, 4);
    EXPECT_EQ(stats->BaseEvolution, 0);
    EXPECT_EQ(stats->BaseCapasity, 0);
    EXPECT_EQ(stats->FireRange(), 22);
    EXPECT_EQ(stats->BaseFireRate, 0.75f);
    // With nothing stored the track counts as level 1, so the income is one increase of 2.5 above
    // a default of 0.
    EXPECT_FLOAT_EQ(stats->Income(), 2.5f);

    stats->IncreaseCapasity(0.9f);
    // 1.1 from the fresh track plus 0.9 reaches 2, the second threshold.
    EXPECT_EQ(stats->CapacityLevel(), 2);
    EXPECT_EQ(label->text, "+0.9 CAPACITY");
    EXPECT_EQ(Raised(GameEventType::CapacityChanged), 1);

    stats->IncreaseEvoluiton(2);
    EXPECT_FLOAT_EQ(stats->Evolution(), 3.1f);
    EXPECT_EQ(label->text, "+2 EVOLUTION");
}

TEST_F(PlayerStatsTest, ReadingEveryStatAllocatesNothing) {
    Build(12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 12);
    // Level 14 gives an evolution of 2.4 with ages left above it, so the next age read below is
    // not null.
    prefs.SetInt("Evolutionlevel", 14);
    prefs.SetInt("Capacitylevel", 23);
    float sum = 0;
    auto readAll = [&] {
        sum += stats->Evolution() + stats->EvolutionPercent() + float(stats->EvolutionLevel()) +
               float(stats->EvolutionData()->Age) + float(stats->NextEvolutionData()->Age);
        sum += stats->Capacity() + stats->CapacityPercent() + float(stats->CapacityLevel());
        sum += stats->FireRate() + stats->FireRange() + stats->Income();
    };
    // Declared outside the block so the counting scope has closed before the assertions run, as
    // those may allocate themselves.
    long allocations = 0;
    {
        test::AllocationScope scope;
        for (int i = 0; i < 10; ++i) readAll();
        allocations = scope.count();
    }
    ASSERT_TRUE(test::AllocationScope::counting());
    EXPECT_EQ(allocations, 0);
    // Using the sum keeps the reads from being dropped as dead code.
    EXPECT_GT(sum, 0);
}

}  // namespace
}  // namespace stackshot::test
