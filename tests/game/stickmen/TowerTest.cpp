// The tower: capacity fill, purchases, replacing the weakest, the limit and
// the scale that follows the count.
#include "tests/game/stickmen/StickmanWorld.h"

#include "game/stickmen/StickmanBody.h"

namespace stackshot::test {
namespace {

using Tower = StickmanWorld;

TEST_F(Tower, FirstFrameFillsCapacityFittedWithTheEvolutionAge) {
    SeedLevels(3, 2);
    Load();
    ASSERT_EQ(manager->Stickmen().size(), 3u);
    EXPECT_EQ(Ages(), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(Raised(GameEventType::StickmanAdded), 3);
    const auto& s = manager->Stickmen();
    EXPECT_EQ(s[0], manager->mainStickman);
    for (size_t i = 0; i < s.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(s[i]->Located());  // fitted at once, no join motion
        EXPECT_EQ(s[i]->TowerIndex(), static_cast<int>(i));
        EXPECT_EQ(s[i]->IsMain(), i == 0);
        // Each stands on the shoulders of the one below, the first on the base.
        engine::Transform* expected = i == 0 ? manager->Tower() : s[i - 1]->Body()->Holder();
        EXPECT_EQ(s[i]->Holder(), expected);
        EXPECT_EQ(s[i]->transform().parent(), expected);
    }
}

TEST_F(Tower, CapacityPurchaseInTheMenuAddsOnlyWhenTheLevelRises) {
    struct Case {
        int storedLevel;  // after the purchase, from 20 (capacity 3)
        size_t count;
    };
    for (const Case c : {Case{30, 4u}, Case{21, 3u}}) {
        SCOPED_TRACE(c.storedLevel);
        SeedLevels(3);
        raised.clear();
        Load();
        Seconds(0.3f);  // the runner's root has taken the first fill's scale
        engine::Prefs::SetInt("Capacitylevel", c.storedLevel);
        Raise(GameEventType::CapacityUpgradePurchased);
        EXPECT_EQ(manager->Stickmen().size(), c.count);
        EXPECT_EQ(Raised(GameEventType::StickmanAdded), static_cast<int>(c.count));
        EXPECT_TRUE(manager->TopStickman()->Located());
        // A newcomer comes in at the tower's scale, not at its pooled size.
        Seconds(0.2f);
        EXPECT_NEAR(manager->TopStickman()->transform().lossyScale().x, manager->CurrentScale().x, 1e-4f);
    }
}

TEST_F(Tower, EvolutionPurchaseSwitchesEveryBodyAndReseatsOnTheNewShoulders) {
    SeedLevels(3, 1);
    Load();
    Seconds(0.3f);
    engine::Prefs::SetInt("Evolutionlevel", 10);
    Raise(GameEventType::EvolutionUpgradePurchased);
    EXPECT_EQ(Ages(), (std::vector<int>{2, 2, 2}));
    const auto& s = manager->Stickmen();
    for (size_t i = 1; i < s.size(); ++i) {
        SCOPED_TRACE(i);
        // On the new body's holder at once, so nobody is hidden with the old body.
        EXPECT_EQ(s[i]->transform().parent(), s[i - 1]->Body()->Holder());
        EXPECT_TRUE(s[i]->gameObject().activeInHierarchy());
    }
    Seconds(0.6f);
    for (auto* m : s) {
        EXPECT_NEAR(m->transform().localPosition().y, 0, 1e-4f);
        EXPECT_TRUE(m->Located());
    }
}

TEST_F(Tower, ReplaceTakesTheLowestAgeNearestTheBaseOrDiesWhenNotBetter) {
    struct Case {
        std::vector<int> tower;
        int card;
        bool replaced;
        int dyingIndex;  // -1: the card's stickman dies
        std::vector<int> after;
    };
    const Case cases[] = {
        {{2, 1, 1, 3}, 3, true, 1, {2, 1, 3, 3}},
        {{1, 2}, 1, false, -1, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.tower));
        SeedLevels(static_cast<int>(c.tower.size()));
        Load();
        std::vector<Stickman*> before = manager->Stickmen();
        for (size_t i = 0; i < before.size(); ++i) before[i]->UpdateLevel(c.tower[i]);
        manager->UpdateTower();  // new bodies bring new holder points
        Seconds(0.6f);
        Stickman& card = Pooled(c.card);
        EXPECT_EQ(manager->ReplaceStickman(card, 0), c.replaced);
        EXPECT_EQ(Ages(), c.after);
        Stickman* dying = c.dyingIndex < 0 ? &card : before[c.dyingIndex];
        EXPECT_TRUE(dying->IsDead());
        EXPECT_EQ(manager->IndexOf(*dying), -1);
        if (c.replaced) {
            EXPECT_EQ(manager->TopStickman(), &card);
            // The ones above the removed one moved down a place.
            EXPECT_EQ(before[2]->TowerIndex(), 1);
            EXPECT_EQ(before[2]->Holder(), before[0]->Body()->Holder());
        }
        Seconds(1.6f);  // the walk-off ends by deactivating
        EXPECT_FALSE(dying->gameObject().activeSelf());
    }
}

TEST_F(Tower, FullTowerRefusesAnAddButStillTakesAReplace) {
    config->MaxStickmanCount = 3;
    SeedLevels(3);
    Load();
    const int added = Raised(GameEventType::StickmanAdded);
    Stickman& extra = Pooled(5);
    manager->AddNewStickman(extra, 5, 0, false);
    EXPECT_TRUE(extra.IsDead());
    EXPECT_EQ(manager->Stickmen().size(), 3u);
    EXPECT_EQ(Raised(GameEventType::StickmanAdded), added);

    Stickman& better = Pooled(5);
    EXPECT_TRUE(manager->ReplaceStickman(better, 0));
    EXPECT_EQ(manager->Stickmen().size(), 3u);
    EXPECT_EQ(manager->TopStickman(), &better);
    EXPECT_FALSE(better.IsDead());
}

TEST_F(Tower, ScaleFollowsTheCountFromDefaultToMax) {
    config->MaxStickmanCount = 3;
    for (const auto& [capacity, percent] : {std::pair{1, 0.0f}, {2, 0.5f}, {3, 1.0f}}) {
        SCOPED_TRACE(capacity);
        SeedLevels(capacity);
        Load();
        EXPECT_FLOAT_EQ(manager->TowerPercent(), percent);
        const engine::Vector3 expected = manager->defaultScale + (manager->maxScale - manager->defaultScale) * percent;
        EXPECT_NEAR(manager->CurrentScale().y, expected.y, 1e-5f);
        Seconds(0.2f);  // the runner's root takes the scale
        EXPECT_NEAR(player->Root()->localScale().x, expected.x, 1e-4f);
    }
    EXPECT_NE(manager->maxScale.x, manager->defaultScale.x);
}

}  // namespace
}  // namespace stackshot::test
