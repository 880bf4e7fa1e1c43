/*
 * Steps a runtime frame by frame and checks where the camera ends up as rigs are switched on,
 * switched off and moved. The fixture builds a scene with one camera carrying a CameraBrain, and
 * the tests add rigs to it. Rigs stand at different x, so the eye's x tells which one is followed.
 * Changes are looked at only after a step.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/GameObject.h"

namespace stackshot::test {
using namespace engine;
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct CameraRigWorld : ::testing::Test {
    Runtime rt;
    Camera* camera = nullptr;

    void SetUp() override {
        rt.scenes().SetBuildList({"Main"});
        rt.scenes().LoadScene("Main");
        rt.Step(kFrame);
        GameObject& go = GameObject::Create("Camera");
        camera = &go.AddComponent<Camera>();
        go.AddComponent<CameraBrain>();
    }
    CameraRig& Rig(const char* name, Vector3 at, int priority = 10, float blend = 0, bool active = true) {
        GameObject& go = GameObject::Create(name, nullptr, active);
        go.transform().SetPosition(at);
        auto& rig = go.AddComponent<CameraRig>();
        rig.priority = priority;
        rig.blendTime = blend;
        return rig;
    }
    Vector3 Eye() const { return camera->transform().position(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Step(kFrame);
    }
};

TEST_F(CameraRigWorld, TheLiveRigIsTheHighestPriorityThenTheLatestEnabled) {
    CameraRig& low = Rig("Low", {1, 0, 0}, 5);
    CameraRig& high = Rig("High", {2, 0, 0}, 20);
    Frames(1);
    EXPECT_EQ(CameraRig::Live(), &high);
    EXPECT_FLOAT_EQ(Eye().x, 2);
    high.gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(CameraRig::Live(), &low);
    EXPECT_FLOAT_EQ(Eye().x, 1);  // blend time 0 cuts
    // Equal priority with `low`, but enabled later, so it wins the tie.
    CameraRig& same = Rig("SameAsLow", {3, 0, 0}, 5);
    Frames(1);
    EXPECT_EQ(CameraRig::Live(), &same);
    same.gameObject().SetActive(false);
    low.gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(CameraRig::Live(), nullptr);
    EXPECT_FLOAT_EQ(Eye().x, 3);  // nothing live: the camera stays put
}

TEST_F(CameraRigWorld, ABlendEasesFromThePreviousRigAsItMovesToTheNewOne) {
    CameraRig& start = Rig("Start", {0, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(Eye().x, 0);  // the first rig is taken at once
    // Made inactive, since with the same priority of 10 it would otherwise take over at once as
    // the latest enabled.
    CameraRig& next = Rig("Next", {10, 0, 0}, 10, 1.0f, false);
    next.fieldOfView = 90;
    const float fov = camera->fieldOfView;
    start.gameObject().SetActive(false);
    next.gameObject().SetActive(true);
    // 30 frames of 1/60 s are half of the one-second blend.
    Frames(30);  // half way: the ease is symmetric
    EXPECT_NEAR(Eye().x, 5, 0.05f);
    EXPECT_NEAR(camera->fieldOfView, (fov + 90) / 2, 0.1f);
    // The rig left behind still moves (it rides with its parent): the blend leaves from where it is.
    start.transform().SetPosition({4, 0, 0});
    Frames(1);
    // Just past half way from 4 to 10 lies a little above 7; leaving from the old 0 would give
    // only a little above 5.
    EXPECT_GT(Eye().x, 7);
    // 71 frames in all, more than the 60 the blend lasts.
    Frames(40);
    EXPECT_FLOAT_EQ(Eye().x, 10);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 90);
    next.transform().SetPosition({12, 1, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(Eye().x, 12);  // after the blend it follows the rig exactly
}

}  // namespace
}  // namespace stackshot::test
