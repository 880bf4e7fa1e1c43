// A stickman's bodies, its firing phase when it joins, and its motions.
#include "tests/game/stickmen/StickmanWorld.h"

#include "engine/anim/Animator.h"
#include "game/core/StickmanData.h"
#include "game/stickmen/StickmanAnimatorHandler.h"
#include "game/stickmen/StickmanBody.h"

namespace stackshot::test {
namespace {

using StickmanMotion = StickmanWorld;

engine::Animator& AnimatorOf(const Stickman& s) { return *s.Body()->gameObject().GetComponent<engine::Animator>(); }

// The age of the one body shown; minus the number shown when it is not one.
int ShownAge(const Stickman& s) {
    int shown = 0, age = 0;
    for (auto* b : s.Bodies())
        if (b->gameObject().activeSelf()) {
            ++shown;
            age = b->Data()->Age;
        }
    return shown == 1 ? age : -shown;
}

TEST_F(StickmanMotion, UpdateLevelClampsToTheAgesThereAre) {
    Load();
    Stickman& s = *manager->mainStickman;
    for (const auto& [lvl, age] : {std::pair{0, 1}, {-3, 1}, {20, 12}, {5, 5}}) {
        SCOPED_TRACE(lvl);
        s.UpdateLevel(lvl);
        EXPECT_EQ(ShownAge(s), age);
        EXPECT_EQ(s.Data()->Age, age);
        EXPECT_FLOAT_EQ(AnimatorOf(s).GetFloat("Level"), static_cast<float>(age));
    }
}

TEST_F(StickmanMotion, AStickmanFittedDuringARunFiresInTheBottomOnesPhase) {
    for (bool running : {false, true}) {
        SCOPED_TRACE(running);
        SeedLevels(2);
        Load();
        if (running) Raise(GameEventType::GameStart);
        Seconds(0.3f);  // the bottom stickman's loop moves on
        const float bottomPhase = manager->FirstStickman()->AnimatorHandler()->GetFireNormalizedTime();
        Stickman& late = Pooled(1);
        manager->AddNewStickman(late, 0, true);
        auto& animator = AnimatorOf(late);
        if (running) {
            EXPECT_GT(bottomPhase, 0.1f);
            EXPECT_FLOAT_EQ(late.AnimatorHandler()->GetFireNormalizedTime(), bottomPhase);
            EXPECT_GT(animator.GetFloat("FireRate"), 0);
            EXPECT_TRUE(animator.GetBool("Fire"));
        } else {
            // In the menu nobody fires; the phase is set when the game starts.
            EXPECT_FLOAT_EQ(animator.GetFloat("FireRate"), 0);
        }
        // Standing on a shoulder: the tower pose, with the lean on.
        EXPECT_TRUE(animator.GetBool("TowerIdle"));
        EXPECT_FALSE(animator.GetBool("Run"));
    }
}

TEST_F(StickmanMotion, FireOffStopsTheLoopAndRestoresNoPhase) {
    SeedLevels(1);
    Load();
    Raise(GameEventType::GameStart);
    Seconds(0.2f);
    auto* handler = manager->FirstStickman()->AnimatorHandler();
    ASSERT_GT(handler->GetFireNormalizedTime(), 0);
    handler->Fire(false);
    auto& animator = AnimatorOf(*manager->FirstStickman());
    EXPECT_FLOAT_EQ(animator.GetFloat("FireRate"), 0);
    EXPECT_FALSE(animator.GetBool("Fire"));
    EXPECT_FLOAT_EQ(handler->GetFireNormalizedTime(), 0);  // layer 1 is in another state
}

TEST_F(StickmanMotion, GameEndStopsEveryoneAndOnlyTheBottomOneRan) {
    SeedLevels(2);
    Load();
    Raise(GameEventType::GameStart);
    auto& bottom = AnimatorOf(*manager->FirstStickman());
    auto& top = AnimatorOf(*manager->TopStickman());
    EXPECT_TRUE(bottom.GetBool("Run"));
    EXPECT_FALSE(top.GetBool("Run"));
    Raise(GameEventType::GameEnd);
    for (auto* a : {&bottom, &top}) {
        EXPECT_FALSE(a->GetBool("Run"));
        EXPECT_FALSE(a->GetBool("Fire"));
    }
    EXPECT_FALSE(bottom.GetBool("TowerIdle"));
    EXPECT_TRUE(top.GetBool("TowerIdle"));
}

TEST_F(StickmanMotion, WithoutARunInTheJumpStartsWhereTheStickmanStands) {
    config->StickmanLocateDuration = 0;
    SeedLevels(1);
    Load();
    Stickman& s = Pooled(1);
    const engine::Vector3 start = manager->Tower()->position() + engine::Vector3{3, 0, -6};
    s.transform().SetPosition(start);
    manager->AddNewStickman(s, 0, false);
    Frames(1);
    // Already on the raised arc towards the holder, not running along the ground.
    EXPECT_GT(s.transform().position().y, start.y + 0.05f);
    EXPECT_FALSE(s.Located());
    Seconds(config->StickmanJumpDuration + 0.1f);
    EXPECT_TRUE(s.Located());
    EXPECT_EQ(s.transform().parent(), manager->FirstStickman()->Body()->Holder());
    EXPECT_NEAR(s.transform().localPosition().x, 0, 1e-5f);
}

TEST_F(StickmanMotion, DyingOnTheGroundSkipsTheJumpDown) {
    struct Case {
        int index;
        bool jumps;
    };
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.index);
        SeedLevels(2);
        Load();
        Stickman& s = *manager->Stickmen()[c.index];
        const engine::Vector3 before = s.transform().position();
        s.Die();
        Seconds(0.25f);
        const engine::Vector3 now = s.transform().position();
        // The jump goes 2 to the side; the run-off goes straight back.
        EXPECT_EQ(std::abs(now.x - before.x) > 0.5f, c.jumps);
        if (!c.jumps) {
            EXPECT_LT(now.z, before.z - 1);
        }
        Seconds(1.5f);
        EXPECT_FALSE(s.gameObject().activeSelf());
    }
}

}  // namespace
}  // namespace stackshot::test
