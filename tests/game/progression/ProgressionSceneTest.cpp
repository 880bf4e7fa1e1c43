/*
 * Builds the progression objects from the shipped asset files and checks that the stats and the
 * floating indicator are wired to them. The config comes from a temporary file and has its tables
 * set in code, while channels, tracks and currency come from the content directory. Each test
 * loads the assets, builds the objects and steps a frame before looking at the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/base/Log.h"
#include "engine/render/TextMesh.h"
#include "game/progression/PlayerStats.h"
#include "game/scenes/ProgressionScene.h"
#include "game/ui/TextIndicator.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace stackshot::test {
namespace {
namespace fs = std::filesystem;

// The shipped currency, channels and tracks, over a test GameConfig.
struct ProgressionSceneTest : test::ProgressionWorld {
    // Used in place of the base Load. Types are registered before the files that name them are
    // read, and the singleton caches are cleared once the new database is the main one, so
    // Instance() can't return an object from an earlier database.
    void LoadShipped() {
        const fs::path content = STACKSHOT_CONTENT_DIR;
        db = std::make_unique<engine::AssetDatabase>();
        engine::RegisterChannelAssets(*db);
        db->RegisterType<GameConfig>("GameConfig");
        RegisterProgressionAssets(*db);
        db->LoadFile(dir.Write("GameConfig.json", R"({"type": "GameConfig"})"));
        db->LoadDirectory(content / "channels");
        db->LoadDirectory(content / "upgrades");
        db->LoadFile(content / "Currency.json");
        engine::AssetDatabase::SetMain(db.get());
        SingletonCaches::ResetAll();
        config = GameConfig::Instance();
        SetAges(3);
        config->CapasityThresholds = {1, 2, 3};
        config->MaxStickmanCount = 3;
    }
};

TEST_F(ProgressionSceneTest, StatsGetTheShippedTracksByTheirSaveKeys) {
    LoadShipped();
    auto& managers = engine::GameObject::Create("Managers");
    // Opened before the build, so errors from the wiring and from the first frame both count.
    engine::LogCapture log;
    BuildProgression(managers.transform(), &engine::GameObject::Create("Runner").transform());
    Frames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    auto* stats = managers.GetComponent<PlayerStats>();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(PlayerStats::Instance(), stats);
    // Pairs each slot with its expected key and event, so two swapped tracks fail here even though
    // both are valid.
    struct Case {
        UpgradePart* track;
        const char* saveKey;
        GameEventType purchase;
    } cases[] = {{stats->EvolutionUpgrade, "Evolution", GameEventType::EvolutionUpgradePurchased},
                 {stats->CapasityUpgrade, "Capacity", GameEventType::CapacityUpgradePurchased},
                 {stats->FireRateUpgrade, "FireRate", GameEventType::FireRateUpgradePurchased},
                 {stats->IncomeUpgrade, "Income", GameEventType::IncomeUpgradePurchased}};
    for (const Case& c : cases) {
        ASSERT_NE(c.track, nullptr) << c.saveKey;
        EXPECT_EQ(c.track->saveKey, c.saveKey);
        EXPECT_EQ(c.track->eventType, c.purchase) << c.saveKey;
        EXPECT_GT(c.track->CurrentPrice(), 0) << c.saveKey;
        EXPECT_FALSE(c.track->UpgradeName().empty());
    }
    EXPECT_EQ(stats->EvolutionLevel(), 1);
    // An upgrade may shorten the 0.75 interval but not lengthen it; the margin allows for
    // rounding.
    EXPECT_LT(stats->FireRate(), 0.75f + 1e-6f);
    EXPECT_GE(stats->Income(), 0);
}

TEST_F(ProgressionSceneTest, IndicatorFollowsTheGivenRunnerOrThePlayerFoundOnItsFirstFrame) {
    LoadShipped();
    // The second pass gives no runner, so the indicator has to find the object named "Player",
    // which exists before the first frame.
    for (bool byName : {false, true}) {
        auto& runner = engine::GameObject::Create(byName ? "Player" : "Runner");
        runner.transform().SetPosition({2, 0, 10});
        auto& managers = engine::GameObject::Create("Managers");
        BuildProgression(managers.transform(), byName ? nullptr : &runner.transform());
        Frames(1);
        auto* indicator = TextIndicator::Instance();
        ASSERT_NE(indicator, nullptr);
        // Moved after that first frame, so a position copied once at the start would fail the
        // checks below.
        runner.transform().SetPosition({-1, 0, 40});
        Frames(1);
        const engine::Vector3 at = indicator->transform().position();
        EXPECT_EQ(at.x, -1) << byName;
        EXPECT_EQ(at.z, 40);
        EXPECT_GT(at.y, 0);

        PlayerStats::Instance()->IncreaseFireRange(3);
        EXPECT_EQ(indicator->textMesh->text, "+3 RANGE");
        // 0.3 s is 18 frames, by which time the text must have grown to nearly full size.
        Seconds(0.3f);
        EXPECT_GT(indicator->textMesh->transform().localScale().x, 0.9f);
        // All three go before the next pass, so it can't pick up an old singleton or runner. The
        // indicator is still read after the managers are destroyed, so it must not live under
        // them.
        engine::GameObject::DestroyImmediate(managers);
        engine::GameObject::DestroyImmediate(indicator->gameObject());
        engine::GameObject::DestroyImmediate(runner);
    }
}

}  // namespace
}  // namespace stackshot::test
