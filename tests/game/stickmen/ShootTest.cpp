#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "game/progression/PlayerStats.h"
#include "game/stickmen/PlayerShootHandler.h"
#include "tests/game/stickmen/BulletWorld.h"

namespace stackshot::test {
namespace {

using engine::GameObject;

struct ShootTest : test::BulletWorld {
    void SetUp() override {
        BulletWorld::SetUp();
        config->FireRate = 0.5f;  // the stats' base interval
        config->BulletRotation = 1;
        auto& go = GameObject::Create("Shooter", nullptr, false);
        stats = &go.AddComponent<PlayerStats>();  // without upgrade tracks: the base interval
        shooter = &go.AddComponent<PlayerShootHandler>();
        go.transform().SetPosition({2, 1, 0});
        go.SetActive(true);
        Frames(1);
    }

    // Bullets the shooter has placed: it never launches them, so they stay out.
    int Placed() const {
        int n = 0;
        for (auto& item : pools->pooledItems[0])
            if (item.Get() && item.Get()->activeSelf()) ++n;
        return n;
    }

    engine::LogCapture logs;  // the stats complain about the missing tracks
    PlayerStats* stats = nullptr;
    PlayerShootHandler* shooter = nullptr;
};

TEST_F(ShootTest, ATripleVolleyPlacesStraightThenLeftThenRightAtTheMuzzle) {
    shooter->shootType = ShootType::Triple;
    bus->RaiseEvent(GameEventType::GameStart);
    Seconds(0.55f);
    ASSERT_EQ(Placed(), 3);
    const float yaws[] = {0, 359, 1};
    for (int i = 0; i < 3; ++i) {
        const engine::Transform& t = pools->pooledItems[0][i].Get()->transform();
        EXPECT_NEAR(t.eulerAngles().y, yaws[i], 1e-3f) << i;
        EXPECT_EQ(t.position(), (engine::Vector3{2, 1, 0}));
    }
}

TEST_F(ShootTest, TheTimerPausesInTheMinigameAndANewRateCountsFromTheNextReload) {
    shooter->shootType = ShootType::Single;
    Seconds(1);
    EXPECT_EQ(Placed(), 0);  // nothing before the run starts
    bus->RaiseEvent(GameEventType::GameStart);
    Seconds(0.6f);  // a volley at 0.5 s, 0.4 s to the next
    EXPECT_EQ(Placed(), 1);

    bus->RaiseEvent(GameEventType::MinigameEnter);
    Seconds(2);
    EXPECT_EQ(Placed(), 1);
    bus->RaiseEvent(GameEventType::MinigameExit);
    stats->BaseFireRate = 0.25f;  // the countdown under way is neither reset nor shortened
    Seconds(0.3f);
    EXPECT_EQ(Placed(), 1);
    Seconds(0.15f);  // the carried-over 0.4 s is up
    EXPECT_EQ(Placed(), 2);
    Seconds(0.27f);  // then every 0.25 s
    EXPECT_EQ(Placed(), 3);

    bus->RaiseEvent(GameEventType::GameEnd);
    Seconds(1);
    EXPECT_EQ(Placed(), 3);
}

}  // namespace
}  // namespace stackshot::test
