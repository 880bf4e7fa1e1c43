#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/movement/LeanMovementDirection.h"
#include "game/runner/PlayerMovement.h"
#include "tests/game/runner/RunnerTrack.h"
#include "tests/support/AllocationCounter.h"

namespace stackshot::test {
namespace {

// A controller of its own beside the runner, so that the runner's recoil moves
// only the runner.
struct PlayerMovementTest : test::RunnerTrack {
    PlayerMovement* controller = nullptr;
    engine::Transform* root = nullptr;
    engine::Transform* model = nullptr;

    void SetUp() override {
        RunnerTrack::SetUp();
        auto& go = engine::GameObject::Create("Controller");
        root = &engine::GameObject::Create("Root", &go.transform()).transform();
        model = &engine::GameObject::Create("Model", &root->gameObject().transform()).transform();
        controller = &go.AddComponent<PlayerMovement>();
        controller->root = root;
        controller->model = model;
        player->transform().SetPosition({0, 0, -50});  // out of the controller's way
        Frames();
    }
    float Z() const { return controller->transform().position().z; }
    float Tilt() const { return engine::Mathf::DeltaAngle(0, model->localEulerAngles().z); }
    // The finger moves `px` to the right in each of `frames` frames.
    void Drag(float px, int frames) {
        for (int i = 0; i < frames; ++i) {
            input().PointerMove(input().pointerPosition() + engine::Vector2{px, 0});
            Frames();
        }
    }
};

TEST_F(PlayerMovementTest, RunsFromTheStartAtForwardSpeedAndFasterAfterTheFinishUntilTheEnd) {
    Frames(5);
    EXPECT_EQ(Z(), 0) << "nothing before the run starts";
    StartRun();
    struct Phase {
        GameEventType event;
        float speed;
    } phases[] = {
        {GameEventType::GameStart, 10},         // already raised
        {GameEventType::ReachedFinish, 11.2f},  // ForwardSpeed + 1.2, not FinishSpeed
        {GameEventType::GameEnd, 0},
    };
    for (const auto& p : phases) {
        if (p.event != GameEventType::GameStart) bus->RaiseEvent(p.event);
        Frames();
        const float z = Z();
        Frames();
        EXPECT_NEAR((Z() - z) / kFrame, p.speed, 1e-3f) << ToString(p.event);
    }
}

TEST_F(PlayerMovementTest, TiltFollowsTheFingerClampedBeforeTheMultiplier) {
    struct Case {
        float multiplier;
        float px;
        float tilt;
    } cases[] = {
        {1, 40, -30},  // clamped to 30 degrees, not 40
        {1, -10, 10},
        {2, 40, -60},  // the clamp comes first
    };
    StartRun();
    input().PointerDown({360, 640});
    Frames();
    for (const auto& c : cases) {
        config->TiltMultiplier = c.multiplier;
        Drag(c.px, 90);
        EXPECT_NEAR(Tilt(), c.tilt, 0.05f) << c.px << " px x" << c.multiplier;
    }
}

TEST_F(PlayerMovementTest, RecoilOfThePlayerFreezesTheStepAndTheOwedTranslationCarriesOver) {
    StartRun();
    input().PointerDown({360, 640});
    Frames();
    Drag(20, 1);  // 20 px x sensitivity 3 x frame: 1 unit owed, a part of it covered
    const float owed = controller->RemainingTranslation().x;
    ASSERT_GT(owed, 0.5f);

    player->transform().SetPosition({0, 0, 0});
    Place(R"({"kind": "Obstacle", "position": [0, 0, 0.5]})");
    Frames();
    ASSERT_TRUE(player->IsObstacleHit());
    const float z = Z(), x = root->localPosition().x, tilt = Tilt();
    Drag(20, 20);
    EXPECT_EQ(Z(), z);
    EXPECT_EQ(root->localPosition().x, x);
    EXPECT_EQ(Tilt(), tilt);
    EXPECT_EQ(controller->RemainingTranslation().x, owed);

    Frames(30);  // the recoil is over; the finger is still
    EXPECT_FALSE(player->IsObstacleHit());
    EXPECT_GT(Z(), z);
    Frames(60);
    EXPECT_NEAR(root->localPosition().x, x + owed, 1e-3f);
}

TEST_F(PlayerMovementTest, ARecoilWhoseBounceIsCutOffEndsOnItsLimitAndTheStepResumesTheFrameAfter) {
    StartRun();
    Frames();
    player->transform().SetPosition({0, 0, 0});
    Place(R"({"kind": "Obstacle", "position": [0, 0, 0.5]})");
    Frames();
    ASSERT_TRUE(player->IsObstacleHit());
    engine::tween::KillTweensOf(player->transform());  // the bounce never completes
    // The limit is the bounce and the pause, 0.6 s after the hit: 36 frames. The
    // frame it ends in still holds the step; the next one steps.
    int ended = -1, stepped = -1;
    for (int frame = 1; frame <= 60 && stepped < 0; ++frame) {
        const float z = Z();
        Frames();
        if (ended < 0 && !player->IsObstacleHit()) ended = frame;
        if (Z() != z) stepped = frame;
    }
    EXPECT_EQ(ended, 36);
    EXPECT_EQ(stepped, 37);
}

TEST_F(PlayerMovementTest, ARunningFrameAllocatesNothing) {
    // Both controllers, a leaning stickman, a scrolling band, and the finger moving.
    auto& lean = engine::GameObject::Create("Stickman", player->Root()).AddComponent<LeanMovementDirection>();
    lean.SetSlideMovement(player->SlideMovement());
    lean.SetLeanAngle({10, 20});
    Place(R"({"kind": "SpeedZone", "position": [0, 0, 200], "speed": 15})");
    player->transform().SetPosition({0, 0, 0});
    StartRun();
    input().PointerDown({360, 640});
    Drag(3, 30);

    ASSERT_TRUE(test::AllocationScope::counting());
    test::AllocationScope allocations;
    Drag(-3, 30);
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_GT(Z(), 0);
}

}  // namespace
}  // namespace stackshot::test
