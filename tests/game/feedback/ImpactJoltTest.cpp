// In the booted game a break jolts the view: the drawn eye shakes and a flash
// tints it for a moment, while the main camera itself stays where its rig puts it.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/render/SceneView.h"
#include "game/feedback/VFXManager.h"
#include "tests/support/GameFixture.h"

namespace stackshot::test {
namespace {

struct ImpactJolt : test::GameFixture {
    engine::RenderList list;

    // How far the drawn eye is from the camera's own position.
    float EyeOffset() {
        ExtractSceneView(list);
        const engine::Camera* camera = engine::Camera::main();
        return camera ? (list.camera.position - camera->transform().position()).Magnitude() : -1;
    }
};

TEST_F(ImpactJolt, ABreakShakesAndFlashesTheViewBrieflyAndAQuietFrameDoesNot) {
    Boot();
    Seconds(0.5f);
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_EQ(EyeOffset(), 0);
    EXPECT_EQ(list.camera.flash.a, 0);

    ASSERT_NE(VFXManager::Instance(), nullptr);
    VFXManager::Instance()->Impact();
    Frames(1);
    EXPECT_GT(EyeOffset(), 0.01f) << "the view did not shake";
    EXPECT_LT(EyeOffset(), 0.2f) << "a jolt, not a quake";
    EXPECT_GT(list.camera.flash.a, 0) << "no flash";

    Seconds(0.5f);
    EXPECT_EQ(EyeOffset(), 0) << "the shake lingers";
    EXPECT_EQ(list.camera.flash.a, 0) << "the flash lingers";
}

}  // namespace
}  // namespace stackshot::test
