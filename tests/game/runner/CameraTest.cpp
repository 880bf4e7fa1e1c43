// The run's cameras in the real main scene: which rig is live through a run,
// the confetti, and the rigs' root pulling back as the tower fills.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfig.h"
#include "game/runner/Player.h"
#include "game/stickmen/StickmanManager.h"
#include "tests/support/GameFixture.h"

namespace stackshot::test {
namespace {

class CameraTest : public test::GameFixture {
protected:
    engine::Transform& Runner() { return Player::Instance()->transform(); }
    engine::Transform& Find(const char* path) {
        engine::Transform* t = Runner().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return *t;
    }
    std::string LiveRig() {
        engine::CameraRig* rig = engine::CameraRig::Live();
        return rig ? rig->gameObject().name() : "";
    }
};

TEST_F(CameraTest, TheRigsGoStartMainFinishAndTheWinShowsConfetti) {
    Boot();
    UntilLevelLoaded();
    Frames(5);
    EXPECT_EQ(LiveRig(), "StartCam");
    Tap({360, 900});
    EXPECT_EQ(LiveRig(), "MainCam");
    EventManager::Instance()->RaiseEvent(GameEventType::ReachedFinish);
    Frames(1);
    EXPECT_EQ(LiveRig(), "FinishCam");
    engine::GameObject& confetti = Find("Confetti").gameObject();
    EXPECT_FALSE(confetti.activeSelf());
    EventManager::Instance()->RaiseEvent(GameEventType::GameWon);
    Frames(120);
    EXPECT_TRUE(confetti.activeSelf());
    EXPECT_EQ(LiveRig(), "FinishCam");  // until the main scene reloads

    // The main camera sits on the live rig once the blend is over.
    engine::Transform& eye = engine::Camera::main()->transform();
    EXPECT_LT(engine::Vector3::Distance(eye.position(), Find("CameraRoot/FinishCam").position()), 1e-3f);
}

TEST_F(CameraTest, AFullTowerHoldsTheRootAtTheFullPoseAndSpeedZeroFreezesIt) {
    for (float speed : {2.0f, 0.0f}) {
        SCOPED_TRACE(speed);
        TearDown();
        SetUp();
        prefs.SetInt("Capacitylevel", 200);  // more than the tower holds
        Boot();
        GameConfig::Instance()->CameraSpeed = speed;
        UntilLevelLoaded();
        Frames(5);
        engine::Transform& root = Find("CameraRoot");
        const engine::Vector3 first = root.localPosition();
        Seconds(8);  // the tower fills during the menu
        ASSERT_GE(static_cast<int>(StickmanManager::Instance()->Stickmen().size()),
                  GameConfig::Instance()->MaxStickmanCount);
        const engine::Vector3 full = Find("FullTowerCameraPose").localPosition();
        if (speed > 0) EXPECT_LT(engine::Vector3::Distance(root.localPosition(), full), 1e-4f);
        else EXPECT_EQ(root.localPosition(), first);
    }
}

}  // namespace
}  // namespace stackshot::test
