/*
 * Drives a runner frame by frame and checks its forward speed, its sideways steering and the lean
 * of a child figure. Run switches forward motion and sliding on or off separately, and DeltaScript
 * supplies the finger movement that steers. Forward distance per frame is speed times ramp times
 * frame time, where the ramp grows with running time and is kept between runs. A zone can replace
 * the forward speed, and a zone of speed zero ends forward motion while sliding goes on.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "game/movement/DeltaScript.h"
#include "game/movement/LeanMovementDirection.h"
#include "game/movement/SlideMovement.h"
#include "tests/game/runner/RunnerWorld.h"

namespace stackshot::test {
namespace {

struct SlideMovementTest : test::RunnerWorld {
    SlideMovement* movement = nullptr;
    // The (forward, slide) pairs reported through OnChange, oldest first.
    std::vector<std::pair<bool, bool>> changes;

    void SetUp() override {
        RunnerWorld::SetUp();
        Load([this] {
            // The steering reads its finger delta from this component, so the scene needs one
            // beside the runner.
            engine::GameObject::Create("Delta").AddComponent<DeltaScript>();
            movement = &engine::GameObject::Create("Runner").AddComponent<SlideMovement>();
        });
        movement->forwardSpeed = 10;
        movement->sensitivity = 3;
        movement->acceleration = 2;
        movement->sideLimits = {-4.2f, 4.2f};
        movement->OnChange = [this](bool f, bool s) { changes.emplace_back(f, s); };
    }
    engine::Vector3 Position() const { return movement->transform().position(); }
    // One frame in which the finger moves `px` to the right (100 px = 1 unit of finger delta).
    void Swipe(float px) {
        // Press, move and release each get their own frame: the first sets the starting point, the
        // second carries the whole distance, and the third ends the touch so that the next swipe
        // starts afresh.
        input().PointerDown({300, 300});
        Frames();
        input().PointerMove({300 + px, 300});
        Frames();
        input().PointerUp();
        Frames();
    }
};

TEST_F(SlideMovementTest, RampReachesFullSpeedAfterHalfASecondAndIsNotReset) {
    movement->Run();
    Frames();
    // The ramp has already grown when the first frame moves the runner: after one frame it is
    // kFrame * 2, with 2 being the acceleration. At 60 frames a second that is 1/30, so z becomes
    // 10 / 30 / 60, about 0.0056.
    EXPECT_NEAR(Position().z, 10 * (kFrame * 2) * kFrame, 1e-6f);
    Frames(28);  // 29 frames: still ramping
    EXPECT_LT(movement->Ramp(), 1);
    Frames();  // 0.5 s
    EXPECT_NEAR(movement->Ramp(), 1, 1e-5f);

    // A later run goes on at full speed at once.
    movement->Run(false, false);
    // Standing still for these frames must not lower the ramp.
    Frames(10);
    const float z = Position().z;
    movement->Run();
    Frames();
    EXPECT_NEAR(Position().z - z, 10 * movement->Ramp() * kFrame, 1e-5f);
    EXPECT_GE(movement->Ramp(), 1);
}

TEST_F(SlideMovementTest, SteeringFollowsTheFingerAndStopsExactlyAtTheLimits) {
    struct Case {
        float px;
        float x;
    } cases[] = {
        {50, 1.5f},    // 0.5 finger units x sensitivity 3
        {-30, 0.6f},   // from 1.5
        {2000, 4.2f},  // would be 60.6
        {-9000, -4.2f},
    };
    movement->Run(false, true);
    // The position carries over between cases: 0.5 * 3 = 1.5, then 1.5 - 0.9 = 0.6, then 60.6 cut
    // to 4.2, then 4.2 - 270 cut to -4.2.
    for (const auto& c : cases) {
        Swipe(c.px);
        EXPECT_FLOAT_EQ(Position().x, c.x) << c.px;
        EXPECT_EQ(Position().z, 0) << "no forward motion while only sliding";
    }
}

TEST_F(SlideMovementTest, ZoneSpeedReplacesForwardSpeedUntilCleared) {
    movement->Run();
    Frames(40);  // past the ramp
    // Multiplying by the ramp as it stands spares the test from assuming that it is exactly 1.
    const float a = movement->Ramp();
    struct Case {
        bool zone;
        float expected;
    } cases[] = {{true, 15}, {false, 10}};
    for (const auto& c : cases) {
        if (c.zone) movement->OverrideSpeed(15);
        else movement->ClearOverride();
        // Measured afresh for each case, so the distance of a single frame divided by its time is
        // the current speed. It changes in the very next frame, with no new ramp.
        const float z = Position().z;
        Frames();
        EXPECT_NEAR((Position().z - z) / kFrame, c.expected * a, 1e-3f);
    }
}

TEST_F(SlideMovementTest, ZoneOfSpeedZeroStopsForwardMotionWithTheStoppingAnimationAndKeepsSliding) {
    const engine::AnimatorController controller = engine::AnimatorControllerBuilder()
                                                      .State("Idle", 1, true)
                                                      .State("Running", 1, true)
                                                      .State("Stopping", 1, true)
                                                      .Build();
    auto& animator = movement->gameObject().AddComponent<engine::Animator>();
    animator.SetController(&controller);
    movement->animator = &animator;
    movement->hasAnimation = true;
    movement->movingAnimationName = "Running";
    movement->stoppingAnimationName = "Stopping";

    // The animator and the state names have to be set before this call, because it starts the
    // moving animation. Right afterwards the blend is still under way, so Running is found as the
    // next state.
    movement->Run();
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Running"));
    Frames(40);
    movement->OverrideSpeed(0);
    Frames();
    EXPECT_FALSE(movement->forward);
    EXPECT_TRUE(movement->slide);
    EXPECT_EQ(changes.back(), std::make_pair(false, true));
    // The blend may be running or already finished after this frame, so the state counts in either
    // place.
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Stopping") ||
                animator.GetCurrentAnimatorStateInfo(0).IsName("Stopping"));

    const float z = Position().z;
    Swipe(50);
    EXPECT_EQ(Position().z, z);
    EXPECT_FLOAT_EQ(Position().x, 1.5f);
}

TEST_F(SlideMovementTest, StickmanLeansForwardAboutXAndSidewaysAboutZ) {
    struct Case {
        bool inverse;
        float px;  // 0: forward only
        engine::Vector3 lean;
    } cases[] = {
        {false, 0, {10, 0, 0}},
        {true, 0, {-10, 0, 0}},
        {false, 300, {0, 0, 20}},  // sideways dominates a frame of a long swipe
    };
    auto& lean = engine::GameObject::Create("Stickman", &movement->transform()).AddComponent<LeanMovementDirection>();
    lean.SetSlideMovement(movement);
    // The first number is the forward lean about X, the second the sideways lean about Z.
    lean.SetLeanAngle({10, 20});
    lean.leanSpeed = 1000;  // snaps within a frame
    Frames();
    for (const auto& c : cases) {
        lean.inverse = c.inverse;
        input().PointerDown({0, 0});
        Frames();
        if (c.px) {
            // Forward motion is off in the sideways case, so the lean about X is expected to
            // return to 0.
            movement->Run(false, true);
            input().PointerMove({c.px, 0});
        } else {
            movement->Run(true, false);
        }
        Frames();
        const engine::Vector3 e = lean.transform().localEulerAngles();
        // Euler angles may be read back as 350 instead of -10; DeltaAngle brings both to -10.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(0, e.x), c.lean.x, 1e-2f) << c.px << c.inverse;
        EXPECT_NEAR(engine::Mathf::DeltaAngle(0, e.z), c.lean.z, 1e-2f) << c.px << c.inverse;
        // Ends the touch, so the jump back to (0, 0) in the next case is a new press and not a
        // swipe to the left.
        input().PointerUp();
        Frames();
    }
}

}  // namespace
}  // namespace stackshot::test
