/*
 * Hits a HitReaction on a bare object and steps simulated time to check where its position and
 * scale settle. Make puts the object at z 50, so one step of 1 away ends at 51 and one closer at
 * 49. The counters keep rising past a limit, while the reaction itself stops there.
 */
#include <gtest/gtest.h>

#include "game/track/HitReaction.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace stackshot::test {
namespace {
using Movement = HitReaction::MovementReaction;

struct HitReactionTest : test::ProgressionWorld {
    HitReaction& Make() {
        auto& reaction = engine::GameObject::Create("Target").AddComponent<HitReaction>();
        reaction.transform().SetPosition({0, 0, 50});
        return reaction;
    }
    void Hit(HitReaction& r) { r.TakeDamage(1, {}); }
};

TEST_F(HitReactionTest, EachCountedHitEndsOneStepFurtherEvenDuringARunningJump) {
    struct Case {
        Movement type;
        int hits;
        float secondsBetween;  // 0: all in one frame
        bool limit;
        float endZ;
        int counted;
    } cases[] = {
        {Movement::MoveAway, 5, 0.3f, true, 53, 5},  // jumps on the first three hits only
        {Movement::MoveAway, 3, 0, false, 53, 3},
        {Movement::GetCloser, 4, 0.1f, false, 46, 4},
        {Movement::None, 3, 0.3f, false, 50, 0},
    };
    for (const Case& c : cases) {
        HitReaction& r = Make();
        r.movementType = c.type;
        r.step = 1;
        r.limitMovementCount = c.limit;
        r.maxMovementCount = 3;
        for (int i = 0; i < c.hits; ++i) {
            Hit(r);
            // Read in the same frame as the hit. In the first row the fourth hit, i = 3, must find
            // the object at rest, so a gap of 0.3 s has to be enough for a jump to finish.
            EXPECT_EQ(r.Reacting(), c.type != Movement::None && (!c.limit || i < 3));
            Seconds(c.secondsBetween);
        }
        Seconds(0.5f);
        EXPECT_NEAR(r.transform().position().z, c.endZ, 1e-4f) << static_cast<int>(c.type) << " x" << c.hits;
        EXPECT_NEAR(r.transform().position().y, 0, 1e-4f);
        EXPECT_FALSE(r.Reacting());
        EXPECT_EQ(r.MovementReacts(), c.counted);
    }
}

TEST_F(HitReactionTest, PunchesNeverDriftTheScaleAndStopAtTheLimit) {
    HitReaction& r = Make();
    r.scaleType = HitReaction::ScaleReaction::Punch;
    r.transform().SetLocalScale({2, 2, 2});
    // Two frames between hits start a punch while the last one may still run; a base scale taken
    // in mid-punch would drift away from 2.
    for (int i = 0; i < 6; ++i) {
        Hit(r);
        Frames(2);
    }
    Seconds(0.5f);
    EXPECT_EQ(r.transform().localScale(), (engine::Vector3{2, 2, 2}));

    r.limitScaleCount = true;
    r.maxScaleCount = 7;  // six counted already
    Hit(r);
    Frames(5);
    EXPECT_NE(r.transform().localScale(), (engine::Vector3{2, 2, 2}));
    Seconds(0.5f);
    // The eighth hit is over the limit of 7: the scale stays at 2, yet the counter still rises to
    // 8.
    Hit(r);
    Frames(5);
    EXPECT_EQ(r.transform().localScale(), (engine::Vector3{2, 2, 2}));
    EXPECT_EQ(r.ScaleReacts(), 8);
}

}  // namespace
}  // namespace stackshot::test
