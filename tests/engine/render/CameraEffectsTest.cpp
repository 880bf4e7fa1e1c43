// A camera's shake and flash: how they start, combine and die away, and that
// they change only the drawn eye and tint, never the camera's transform.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/RenderList.h"
#include "engine/render/SceneView.h"
#include "engine/scene/GameObject.h"

namespace stackshot::test {
using namespace engine;
namespace {

constexpr float kStep = 1.0f / 60;

// The widest swing along x over the next `seconds`, stepping the effects.
float WidestSwing(CameraEffects& fx, float seconds) {
    float widest = 0;
    for (float t = 0; t < seconds; t += kStep) {
        widest = std::fmax(widest, std::fabs(fx.ShakeOffset().x));
        fx.Advance(kStep);
    }
    return widest;
}

struct RenderCameraEffects : ::testing::Test {
    Runtime rt;
    void SetUp() override {
        rt.scenes().SetBuildList({"Main"});
        rt.scenes().LoadScene("Main");
    }
    CameraEffects& Effects() { return GameObject::Create("cam").AddComponent<CameraEffects>(); }
};

TEST_F(RenderCameraEffects, AShakeSwingsWithinItsStrengthAndStopsAfterItsTime) {
    auto& fx = Effects();
    EXPECT_FALSE(fx.Active());
    fx.Shake(0.2f, 0.3f);
    EXPECT_TRUE(fx.Active());
    const float widest = WidestSwing(fx, 0.29f);
    EXPECT_GT(widest, 0.05f) << "the view hardly moves";
    EXPECT_LE(widest, 0.2f + 1e-6f);
    fx.Advance(0.05f);
    EXPECT_FALSE(fx.Active());
    EXPECT_EQ(fx.ShakeOffset().x, 0);
    EXPECT_EQ(fx.ShakeOffset().y, 0);
}

TEST_F(RenderCameraEffects, ANewShakeGoesOnWithTheStrongerOfItAndTheOneRunning) {
    struct Case {
        const char* what;
        float second;       // strength of the shake started half way through one of 1
        float widestAfter;  // bound on the swing once the second has started
        float leastAfter;   // and what it reaches at least
    };
    // Half way through a shake of 1 it is down to 1/4 (a quadratic fall-off).
    const Case cases[] = {
        {"a weaker one keeps the running strength", 0.1f, 0.25f, 0.12f},
        {"a stronger one takes over", 2, 2, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& fx = Effects();
        fx.Shake(1, 1);
        fx.Advance(0.5f);
        fx.Shake(c.second, 1, 0.37f);
        const float widest = WidestSwing(fx, 1);
        EXPECT_LE(widest, c.widestAfter + 1e-5f);
        EXPECT_GE(widest, c.leastAfter);
        EXPECT_FALSE(fx.Active()) << "the restarted shake lasts its own time";
    }
}

TEST_F(RenderCameraEffects, AShakeStartsWhereItsPhaseSays) {
    auto& a = Effects();
    auto& b = Effects();
    auto& c = Effects();
    a.Shake(1, 1, 0);
    b.Shake(1, 1, 0.123f);
    c.Shake(1, 1, 0.123f);
    EXPECT_NE(a.ShakeOffset().x, b.ShakeOffset().x);
    EXPECT_EQ(b.ShakeOffset().x, c.ShakeOffset().x);
}

TEST_F(RenderCameraEffects, AFlashFadesOverItsTimeAndNothingIsNotAFlash) {
    auto& fx = Effects();
    fx.Flash({1, 0.5f, 0, 0.4f}, 0.2f);
    EXPECT_NEAR(fx.FlashColor().a, 0.4f, 1e-6f);
    EXPECT_EQ(fx.FlashColor().g, 0.5f);
    fx.Advance(0.1f);
    EXPECT_NEAR(fx.FlashColor().a, 0.2f, 1e-6f);
    fx.Advance(0.15f);
    EXPECT_EQ(fx.FlashColor().a, 0);

    fx.Flash({1, 1, 1, 0}, 1);     // see-through
    fx.Flash({1, 1, 1, 0.5f}, 0);  // no time
    fx.Shake(0, 1);
    fx.Shake(1, -1);
    EXPECT_FALSE(fx.Active());
}

TEST_F(RenderCameraEffects, TheExtractedEyeShakesAndTintsWhileTheCameraStaysPut) {
    GameObject& go = GameObject::Create("cam");
    go.SetTag(Camera::kMainTag);
    go.transform().SetPosition({1, 8, -10});
    go.transform().SetEulerAngles({0, 90, 0});  // its right is world -z
    go.AddComponent<Camera>();
    auto& fx = go.AddComponent<CameraEffects>();
    RenderList list;

    fx.Shake(0.5f, 1, 0.2f);
    fx.Flash({1, 1, 1, 0.3f}, 1);
    const Vector3 offset = fx.ShakeOffset();
    ASSERT_NE(offset.x, 0);
    ExtractSceneView(list);
    EXPECT_NEAR(list.camera.position.x, 1, 1e-5f);
    EXPECT_NEAR(list.camera.position.y, 8 + offset.y, 1e-5f);
    EXPECT_NEAR(list.camera.position.z, -10 - offset.x, 1e-5f);
    EXPECT_NEAR(list.camera.view.MultiplyPoint3x4(list.camera.position).Magnitude(), 0, 1e-4f);
    EXPECT_NEAR(list.camera.flash.a, 0.3f, 1e-6f);
    EXPECT_EQ(go.transform().position(), (Vector3{1, 8, -10})) << "the rig's camera moved";

    fx.SetEnabled(false);
    ExtractSceneView(list);
    EXPECT_EQ(list.camera.position, (Vector3{1, 8, -10}));
    EXPECT_EQ(list.camera.flash.a, 0);
}

}  // namespace
}  // namespace stackshot::test
