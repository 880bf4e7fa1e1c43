/*
 * Builds the full tower scene with real bullets and checks how stickmen shoot: the arc and damage
 * of each shot, the shared rhythm of the tower and the pace after a rate change. LoadWithShooting
 * sets up the scene, and SeedLevels, where used, comes before it to decide who stands in the
 * tower. Flying and FireFrames then observe the shots, one through the bullet pool and the other
 * through the weapons in the hands. The last test looks only at the materials of the pooled
 * bullets.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/StickmanData.h"
#include "game/progression/PlayerStats.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenes/BulletTemplates.h"
#include "game/stickmen/Bullet.h"
#include "game/stickmen/StickmanBody.h"
#include "game/stickmen/StickmanShootHandler.h"
#include "game/stickmen/TargetPredictor.h"
#include "game/stickmen/Weapon.h"
#include "tests/game/stickmen/StickmanWorld.h"

namespace stackshot::test {
namespace {

using engine::GameObject;

// The tower's world with the real "Bullet" pool and the aim predictor.
struct ShootTowerTest : test::StickmanWorld {
    void LoadWithShooting() {
        rt->scenes().RegisterBuilder("Game", [this](engine::Scene&) {
            auto& bus = GameObject::Create("Bus");
            bus.AddComponent<EventManager>().AddEntryForEveryType();
            bus.AddComponent<GameStatus>();
            auto& managers = GameObject::Create("Managers");
            // Created inactive and switched on only after both pools are listed, so that the
            // manager wakes with its list complete. The order matters as well: Flying and the
            // material test read the bullets at index 1.
            auto& pools = GameObject::Create("PoolManager", &managers.transform(), false);
            auto& pool = pools.AddComponent<PoolManager>();
            pool.pools.push_back({"Stickman", 4, StickmanTemplate()});
            pool.pools.push_back({"Bullet", 8, BulletTemplate()});
            pools.SetActive(true);
            BuildProgression(managers.transform());
            auto& runner = BuildRunner();
            player = runner.GetComponent<Player>();
            BuildTower(*player->Root());
            BuildShooting(managers.transform(), runner.transform());
        });
        rt->scenes().LoadScene("Game");
        Frames(1);
        // The manager belongs to the scene just loaded, so it can be fetched only now.
        manager = StickmanManager::Instance();
        ASSERT_NE(manager, nullptr);
    }

    // Bullets in flight, in pool order.
    std::vector<Bullet*> Flying() const {
        std::vector<Bullet*> out;
        for (auto& item : PoolManager::Instance()->pooledItems[1])
            if (auto* b = item.Get() ? item.Get()->GetComponent<Bullet>() : nullptr; b && b->Active()) out.push_back(b);
        return out;
    }

    // For each stickman, the frames on which its (thrown, so hidden on fire) weapon left the hand.
    std::vector<std::vector<int>> FireFrames(int frames, int changeAt = -1, float newRate = 0) {
        // A shot is seen as a change from shown to hidden between two frames. Since shown starts
        // as false, a weapon already hidden at the start is not taken for a shot. Frame numbers
        // count from the start of each call, and the number of stickmen must not change during it.
        std::vector<std::vector<int>> fired(manager->Stickmen().size());
        std::vector<bool> shown(fired.size(), false);
        for (int f = 0; f < frames; ++f) {
            if (f == changeAt) PlayerStats::Instance()->BaseFireRate = newRate;
            Frames(1);
            for (size_t i = 0; i < fired.size(); ++i) {
                const bool now = manager->Stickmen()[i]->Body()->Weapon()->gameObject().activeSelf();
                if (shown[i] && !now) fired[i].push_back(f);
                shown[i] = now;
            }
        }
        return fired;
    }
};

// Each place up the tower adds 0.5 to the jump power, and the base is set to 0, so place 0 flies
// flat and place 4 rises by 4 * 0.5 = 2.
TEST_F(ShootTowerTest, HigherStickmenArcHigherWithTheDamageOfTheirAge) {
    SeedLevels(5);
    LoadWithShooting();
    config->BulletJumpPower = 0;
    config->BulletJumpPowerIncrease = 0.5f;
    ASSERT_EQ(manager->Stickmen().size(), 5u);
    struct Case {
        int place;
        float rise;
    } cases[] = {{0, 0}, {4, 2}};
    // Both shots in one frame (a shot also keeps its stickman's firing loop on).
    for (const Case& c : cases) manager->Stickmen()[c.place]->ShootHandler()->Fire();
    const std::vector<Bullet*> flying = Flying();  // in the order they were taken
    ASSERT_EQ(flying.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        Stickman& s = *manager->Stickmen()[c.place];
        ASSERT_EQ(s.Body()->Weapon()->Type(), Weapon::Types::Stone);  // a thrown stone arcs
        Bullet& b = *flying[i];
        const auto& path = b.FlightPath();
        // Start and aim differ in height, so the rise is measured from the straight line between
        // them, at the 0.6 of the way where the middle point sits.
        const float lineY = path[0].y + (path[2].y - path[0].y) * 0.6f;
        EXPECT_NEAR(path[1].y - lineY, c.rise, 1e-3f) << c.place;
        EXPECT_EQ(b.Damage(), s.Data()->Damage);
        EXPECT_EQ(path[2], TargetPredictor::Instance()->GetTargetPoint(s.Range()));
        EXPECT_EQ(b.transform().parent(), nullptr);  // flies on its own
    }
}

TEST_F(ShootTowerTest, AStartedTowerFiresTogetherAndAFasterRateCountsFromTheNextShot) {
    SeedLevels(3);
    LoadWithShooting();
    Raise(GameEventType::GameStart);
    const float base = PlayerStats::Instance()->FireRate();
    auto fired = FireFrames(180);
    ASSERT_GE(fired[0].size(), 2u);
    for (size_t i = 1; i < fired.size(); ++i) EXPECT_EQ(fired[i], fired[0]) << i;  // the same frames
    const int interval = fired[0][1] - fired[0][0];
    // FireRate is the time between shots in seconds and the world runs 60 frames per second: 0.5 s
    // would mean 30 frames, give or take 2.
    EXPECT_NEAR(interval, base * 60, 2);

    // Halved during a loop: that loop ends at its old pace, the next ones go twice as fast.
    auto after = FireFrames(200, interval / 4, base / 2);
    ASSERT_GE(after[0].size(), 4u);
    EXPECT_NEAR(after[0][1] - after[0][0], interval / 2.0f, 2);
    EXPECT_NEAR(after[0][2] - after[0][1], interval / 2.0f, 2);
    EXPECT_LT(after[0][0], interval);
}

}  // namespace
TEST_F(ShootTowerTest, PooledBulletsShareTheirPiecesMaterialsAndCloneNone) {
    LoadWithShooting();
    const auto& items = PoolManager::Instance()->pooledItems[1];
    ASSERT_GE(items.size(), 2u);
    std::vector<engine::MeshRenderer*> first, second;
    // Inactive children are included, as pooled bullets are switched off. Both lists come from the
    // same template, so equal indices mean the same piece.
    items[0].Get()->GetComponentsInChildren(first, true);
    items[1].Get()->GetComponentsInChildren(second, true);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_FALSE(first[i]->HasInstanceMaterial()) << i;
        ASSERT_NE(first[i]->sharedMaterial, nullptr) << i;
        EXPECT_EQ(first[i]->sharedMaterial, second[i]->sharedMaterial) << i;
    }
}

}  // namespace stackshot::test
