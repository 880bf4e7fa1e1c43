#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/render/TextMesh.h"
#include "game/feedback/HapticManager.h"
#include "game/finish/MiniGameArea.h"
#include "game/finish/MinigameManager.h"
#include "game/levels/LevelLayout.h"
#include "game/progression/PlayerStats.h"
#include "game/scenes/MinigameKinds.h"
#include "game/track/HealthScript.h"
#include "game/ui/TextIndicator.h"
#include "tests/game/stickmen/StickmanWorld.h"
#include "tests/support/LayoutFiles.h"

namespace stackshot::test {
namespace {

using engine::GameObject;

// The real tower on the project's content, with room for twenty stickmen, and
// level objects placed by their layout kinds.
struct MinigameTest : test::StickmanWorld {
    stackshot::test::LayoutFiles layouts;
    int levels = 0;

    void SetUp() override {
        StickmanWorld::SetUp();
        RegisterMinigameTrackKinds();
        config->CapasityThresholds.clear();
        for (int i = 1; i <= 20; ++i) config->CapasityThresholds.push_back(static_cast<float>(i));
        config->MaxStickmanCount = 20;
    }

    // The objects (JSON) in a level root of their own, woken by one frame.
    GameObject& Level(const std::string& objects) {
        const std::string name = "Level" + std::to_string(++levels);
        const LevelLayout& layout = layouts.Load(name, objects);
        auto& root = GameObject::Create(name);
        layouts.Build(layout, root.transform());
        Frames(1);
        return root;
    }
    static MiniGameArea& Area(GameObject& level, const char* name) {
        return *level.transform().Find(name)->gameObject().GetComponent<MiniGameArea>();
    }
    static const std::string& Sign(MiniGameArea& area) { return area.textMesh->text; }
};

TEST_F(MinigameTest, TheSignShowsTheSpareCapacityUpToTenAndEnteringPaysItAllInAgeOneStickmen) {
    struct Case {
        int capacity;  // bought: the tower fills up to it
        float gained;  // on the track since
        const char* sign;
        int added;
    } cases[] = {{3, 2, "+2 STICKMAN", 2}, {3, 17, "+10 STICKMAN", 17}, {4, -2, "0 STICKMAN", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sign);
        SeedLevels(c.capacity, 2);  // the tower's stickmen are of age 2
        Load();
        ASSERT_EQ(static_cast<int>(manager->Stickmen().size()), c.capacity);
        PlayerStats::Instance()->BaseCapasity = c.gained;
        GameObject& level = Level(R"({"kind": "MinigameArea", "name": "Area", "position": [0, 0, 40]})");
        MiniGameArea& area = Area(level, "Area");
        EXPECT_EQ(Sign(area), "0 STICKMAN");  // as built

        area.AddReward(0.3f);
        EXPECT_EQ(Sign(area), c.sign);
        area.GetReward();
        EXPECT_FALSE(area.canvas->activeSelf());
        const std::vector<int> ages = Ages();
        ASSERT_EQ(static_cast<int>(ages.size()), c.capacity + c.added);
        for (int i = 0; i < static_cast<int>(ages.size()); ++i) EXPECT_EQ(ages[i], i < c.capacity ? 2 : 1) << i;
    }
}

TEST_F(MinigameTest, LeavingAnAreaMakesTheNextOneCurrentAndTheLastStaysCurrent) {
    Load();
    // Laid out out of order: the runner meets them by their place on the track.
    GameObject& level = Level(R"({"kind": "MinigameArea", "name": "Far", "position": [0, 0, 120]},
                                 {"kind": "MinigameArea", "name": "Near", "position": [0, 0, 60], "header": "ARMY"})");
    auto* minigames = MinigameManager::Instance();
    ASSERT_NE(minigames, nullptr);
    EXPECT_EQ(rt->scenes().FindObjectsOfType<MinigameManager>(true).size(), 1u);  // one per level
    EXPECT_EQ(Sign(Area(level, "Near")), "0 ARMY");

    std::vector<MiniGameArea*> current;
    for (int exits = 0; exits < 3; ++exits) {
        current.push_back(minigames->GetCurrentMinigame());
        Raise(GameEventType::MinigameExit);
    }
    EXPECT_EQ(current, (std::vector<MiniGameArea*>{&Area(level, "Near"), &Area(level, "Far"), &Area(level, "Far")}));
    minigames->CurrentMiniGame();
    EXPECT_EQ(minigames->CurrentMinigameIndex(), 1);  // the read clamps the index for good
}

// Every hit on a jar refreshes the sign of the area that is current then.
TEST_F(MinigameTest, AmphoraHitsRefreshTheCurrentAreasSign) {
    config->RewardsOnHit = {0.1f};
    SeedLevels(3);
    Load();
    auto& text = GameObject::Create("Indicator").AddComponent<engine::TextMesh>();
    text.gameObject().AddComponent<TextIndicator>().textMesh = &text;
    GameObject::Create("Haptics").AddComponent<HapticManager>();  // every hit buzzes
    GameObject& level = Level(R"({"kind": "AmphoraStack", "name": "Jars", "position": [0, 0, 20], "health": 60},
                                 {"kind": "MinigameArea", "name": "First", "position": [0, 0, 40]},
                                 {"kind": "MinigameArea", "name": "Second", "position": [0, 0, 80]})");
    auto* pool = level.transform().Find("Jars")->gameObject().GetComponent<HealthScript>();

    pool->TakeDamage(10, {});  // +1 capacity
    EXPECT_EQ(Sign(Area(level, "First")), "+1 STICKMAN");
    Raise(GameEventType::MinigameExit);
    pool->TakeDamage(10, {});
    EXPECT_EQ(Sign(Area(level, "First")), "+1 STICKMAN");
    EXPECT_EQ(Sign(Area(level, "Second")), "+2 STICKMAN");
}

}  // namespace
}  // namespace stackshot::test
