/*
 * Feeds damage to a CumulativeDamage meter and follows its index, its fill image and its OnReached
 * calls. Build loads the world, sets a discharge of 4 per second, wires a fresh meter to a fill
 * image and runs a frame before the test deals damage. Damage raises the total and passing time
 * lowers it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/combat/CumulativeDamage.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace stackshot::test {
namespace {

struct CumulativeDamageTest : test::ProgressionWorld {
    CumulativeDamage* meter = nullptr;
    engine::Image* fill = nullptr;
    int reached = 0;

    void Build(std::vector<float> thresholds) {
        Load();
        config->DamageDischargeSpeed = 4;
        auto& go = engine::GameObject::Create("Card");
        fill = &engine::GameObject::Create("Fill", &go.transform()).AddComponent<engine::Image>();
        meter = &go.AddComponent<CumulativeDamage>();
        meter->Thresholds = std::move(thresholds);
        meter->fill = fill;
        meter->OnReached.Add([this] { ++reached; });
        Frames(1);
    }
};

TEST_F(CumulativeDamageTest, ReachingAThresholdDropsTheExcessAndStartsOverAgainstTheNext) {
    Build({10, 20});
    // 12 passes the threshold of 10; the spare 2 is dropped, so the count towards 20 starts at 0.
    meter->TakeDamage(12, {});
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(meter->CurrentIndex(), 1);
    EXPECT_EQ(meter->AccumulatedDamage(), 0);
    meter->TakeDamage(5, {});
    Frames(1);
    // One frame of 1/60 s discharges about 0.067 of the 5, leaving 4.933 of 20, a fill of about
    // 0.247.
    EXPECT_FLOAT_EQ(fill->fillAmount(), (5 - 4.0f / 60.0f) / 20);

    meter->TakeDamage(16, {});  // the last threshold
    EXPECT_EQ(reached, 2);
    EXPECT_TRUE(meter->Completed());
    meter->TakeDamage(100, {});
    // A second of discharge would take 4 off a running meter; a completed one stays full and
    // ignores the 100.
    Seconds(1);
    EXPECT_EQ(reached, 2);
    EXPECT_EQ(fill->fillAmount(), 1);
}

// At 3.9 per second the discharge of 4 wins, so even 20 seconds are not enough. At 8 the net gain
// is 4 per second, which reaches 10 after about 2.5 of the 3 seconds.
TEST_F(CumulativeDamageTest, DamageMustComeFasterThanTheMeterDischarges) {
    struct Case {
        float perSecond;
        float seconds;
        bool reaches;
    } cases[] = {{3.9f, 20, false}, {8, 3, true}};
    for (const Case& c : cases) {
        reached = 0;
        Build({10});
        const float dt = 1.0f / 60.0f;
        for (int i = 0; i < static_cast<int>(c.seconds / dt); ++i) {
            meter->TakeDamage(c.perSecond * dt, {});
            Frames(1, dt);
        }
        EXPECT_EQ(reached > 0, c.reaches) << c.perSecond << " per second";
    }
}

}  // namespace
}  // namespace stackshot::test
