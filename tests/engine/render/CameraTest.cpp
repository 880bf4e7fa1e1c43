#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/runtime/Runtime.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/scene/GameObject.h"

namespace stackshot::test {
using namespace engine;
namespace {

TEST(RenderCamera, WorldToScreenPointMeasuresPixelsFromTheBottomLeft) {
    Runtime rt;
    rt.scenes().SetBuildList({"Main"});
    rt.scenes().LoadScene("Main");
    Screen::SetSize(720, 1280);
    GameObject& go = GameObject::Create("cam");
    go.transform().SetPosition({0, 10, -10});
    auto& cam = go.AddComponent<Camera>();
    const float edge = 10 * std::tan(cam.fieldOfView * 0.5f * Mathf::Deg2Rad);  // half-height at distance 10
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    const Case cases[] = {
        {{0, 10, 0}, {360, 640, 10}},
        {{0, 10 + edge, 0}, {360, 1280, 10}},
        {{edge * 720 / 1280, 10 - edge, 0}, {720, 0, 10}},
        {{0, 10, -15}, {360, 640, -5}},
    };
    for (const Case& c : cases) {
        const Vector3 s = cam.WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 0.05f);
        EXPECT_NEAR(s.y, c.screen.y, 0.05f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
    }
    cam.orthographic = true;
    EXPECT_NEAR(cam.WorldToScreenPoint({0, 10 + cam.orthographicSize, 40}).y, 1280, 0.05f);
}

TEST(RenderCamera, TheAspectIsTheScreensUntilTheCameraIsGivenOne) {
    Runtime rt;
    rt.scenes().SetBuildList({"Main"});
    rt.scenes().LoadScene("Main");
    Screen::SetSize(720, 1280);
    GameObject& go = GameObject::Create("cam");
    go.transform().SetPosition({0, 10, -10});
    auto& cam = go.AddComponent<Camera>();
    const float edge = 10 * std::tan(cam.fieldOfView * 0.5f * Mathf::Deg2Rad);
    const Vector3 right{edge * 720 / 1280, 10, 0};  // the right edge of a portrait view
    EXPECT_FLOAT_EQ(cam.aspect(), 0.5625f);
    EXPECT_NEAR(cam.WorldToScreenPoint(right).x, 720, 0.05f);
    Screen::SetSize(1280, 640);
    EXPECT_FLOAT_EQ(cam.aspect(), 2);

    // A square view on a portrait screen: the same point lands further in.
    Screen::SetSize(720, 1280);
    ASSERT_TRUE(cam.SetAspect(1));
    EXPECT_FLOAT_EQ(cam.aspect(), 1);
    EXPECT_NEAR(cam.WorldToScreenPoint(right).x, 360 + 360 * 0.5625f, 0.05f);
    const Vector3 back = cam.ScreenToWorldPoint(cam.WorldToScreenPoint(right));
    EXPECT_NEAR(back.x, right.x, 1e-3f);
    CameraItem item;
    item.camera = &cam;
    EXPECT_FLOAT_EQ(item.Projection(0.5625f)(0, 0), cam.projectionMatrix(1)(0, 0)) << "the renderer draws with it";

    for (float refused : {0.0f, -1.0f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        EXPECT_FALSE(cam.SetAspect(refused)) << refused;
        EXPECT_FLOAT_EQ(cam.aspect(), 1);
    }
    cam.ResetAspect();
    EXPECT_FLOAT_EQ(cam.aspect(), 0.5625f);
    EXPECT_FLOAT_EQ(item.Projection(0.5625f)(0, 0), cam.projectionMatrix(0.5625f)(0, 0));
}

}  // namespace
}  // namespace stackshot::test
