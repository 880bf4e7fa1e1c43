/*
 * Checks how a camera maps world points to pixels, where its aspect comes from, and which camera
 * counts as the main one. The projection tests stand a camera at (0, 10, -10) looking along +z and
 * compare points with known places on a 720 by 1280 screen. The main-camera tests build small
 * hierarchies, each in a fresh runtime, and ask the static Camera::main(), which answers for the
 * current runtime.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/runtime/Runtime.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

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
    // In order: the centre; the top edge; the bottom right corner, whose half-width is the
    // half-height times 720/1280; and a point 5 behind the camera, which keeps a signed distance
    // of -5.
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
        // z is a distance in world units, not pixels, hence the tighter tolerance.
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
    }
    cam.orthographic = true;
    // This point is 50 away, yet still on the top edge: orthographic height does not depend on
    // distance.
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
    // Nothing is called on the camera: until it has an aspect of its own it follows the screen,
    // here 1280 / 640 = 2.
    Screen::SetSize(1280, 640);
    EXPECT_FLOAT_EQ(cam.aspect(), 2);

    // A square view on a portrait screen: the same point lands further in.
    Screen::SetSize(720, 1280);
    ASSERT_TRUE(cam.SetAspect(1));
    EXPECT_FLOAT_EQ(cam.aspect(), 1);
    // At aspect 1 the half-width equals the half-height, so the point lies 0.5625 of the way from
    // centre to edge: 360 + 202.5 = 562.5.
    EXPECT_NEAR(cam.WorldToScreenPoint(right).x, 360 + 360 * 0.5625f, 0.05f);
    // The way back has to use the camera's own aspect too, or x would not return.
    const Vector3 back = cam.ScreenToWorldPoint(cam.WorldToScreenPoint(right));
    EXPECT_NEAR(back.x, right.x, 1e-3f);
    CameraItem item;
    item.camera = &cam;
    // The item is handed the screen's 0.5625, but the camera's own aspect of 1 must win. Entry (0,
    // 0) is the horizontal scale, which the aspect changes.
    EXPECT_FLOAT_EQ(item.Projection(0.5625f)(0, 0), cam.projectionMatrix(1)(0, 0)) << "the renderer draws with it";

    // NaN needs a case of its own, because a check such as `value <= 0` is false for it. A refused
    // value leaves the earlier aspect of 1 in force.
    for (float refused : {0.0f, -1.0f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        EXPECT_FALSE(cam.SetAspect(refused)) << refused;
        EXPECT_FLOAT_EQ(cam.aspect(), 1);
    }
    cam.ResetAspect();
    EXPECT_FLOAT_EQ(cam.aspect(), 0.5625f);
    // With the camera's own aspect gone, the one passed in counts again.
    EXPECT_FLOAT_EQ(item.Projection(0.5625f)(0, 0), cam.projectionMatrix(0.5625f)(0, 0));
}

// The main camera whatever happened to the cameras since they were made: the
// first tagged, active and enabled one in hierarchy order, scene by scene.
TEST(RenderCamera, MainIsTheFirstTaggedActiveEnabledCameraInHierarchyOrder) {
    // The tag is set before the component is added, so the camera is already tagged when it is
    // enabled. The case "tag given after enabling" covers the other order.
    auto camera = [](Scene& scene, bool tagged, Transform* parent = nullptr) -> Camera& {
        GameObject& go = GameObject::CreateIn(scene, "cam", parent);
        if (tagged) go.SetTag(Camera::kMainTag);
        return go.AddComponent<Camera>();
    };
    struct Case {
        const char* what;
        // Builds the case in the two scenes; returns the camera expected to be main.
        std::function<Camera*(Scene& first, Scene& second)> build;
    };
    const Case cases[] = {
        {"no camera", [](Scene&, Scene&) -> Camera* { return nullptr; }},
        {"untagged only",
         [&](Scene& a, Scene&) -> Camera* {
             camera(a, false);
             return nullptr;
         }},
        {"tagged but disabled",
         [&](Scene& a, Scene&) -> Camera* {
             camera(a, true).SetEnabled(false);
             return nullptr;
         }},
        {"tagged under an inactive parent",
         [&](Scene& a, Scene&) -> Camera* {
             GameObject& parent = GameObject::CreateIn(a, "parent");
             camera(a, true, &parent.transform());
             // Switched off only after the camera was added, so a camera that already qualified
             // has to drop out.
             parent.SetActive(false);
             return nullptr;
         }},
        {"one tagged among untagged",
         [&](Scene& a, Scene&) -> Camera* {
             camera(a, false);
             Camera& main = camera(a, true);
             camera(a, false);
             return &main;
         }},
        {"tag given after enabling",
         [&](Scene& a, Scene&) -> Camera* {
             Camera& late = camera(a, false);
             late.gameObject().SetTag(Camera::kMainTag);
             return &late;
         }},
        {"tag taken away",
         [&](Scene& a, Scene&) -> Camera* {
             camera(a, true).gameObject().SetTag("Untagged");
             return nullptr;
         }},
        {"tie: the earlier one, though enabled later",
         [&](Scene& a, Scene&) -> Camera* {
             Camera& first = camera(a, true);
             first.SetEnabled(false);
             camera(a, true);
             // Enabled last but first in the hierarchy: choosing by the order of enabling would
             // pick the other one.
             first.SetEnabled(true);
             return &first;
         }},
        {"tie: a child of an earlier root, made last",
         [&](Scene& a, Scene&) -> Camera* {
             GameObject& root = GameObject::CreateIn(a, "root");
             camera(a, true);
             // `root` comes before the other camera's object, so its child does too, even though
             // it was made last.
             return &camera(a, true, &root.transform());
         }},
        {"tie broken by disabling the earlier one",
         [&](Scene& a, Scene&) -> Camera* {
             Camera& first = camera(a, true);
             Camera& second = camera(a, true);
             first.gameObject().SetActive(false);
             return &second;
         }},
        {"disabled and enabled again",
         [&](Scene& a, Scene&) -> Camera* {
             Camera& main = camera(a, true);
             main.SetEnabled(false);
             main.SetEnabled(true);
             return &main;
         }},
        {"destroyed",
         [&](Scene& a, Scene&) -> Camera* {
             Camera& other = camera(a, true);
             // Disabled, so that once the other camera is destroyed none is left to be main.
             other.SetEnabled(false);
             GameObject::DestroyImmediate(camera(a, true).gameObject());
             return nullptr;
         }},
        {"only in the second scene", [&](Scene&, Scene& b) -> Camera* { return &camera(b, true); }},
        {"tie across scenes: the first scene's",
         [&](Scene& a, Scene& b) -> Camera* {
             // Made before the first scene's camera, so going by age would pick this one; the
             // order of the scenes decides instead.
             camera(b, true);
             return &camera(a, true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh runtime for each case keeps cameras of earlier cases out of the search.
        Runtime rt;
        rt.scenes().SetBuildList({"First", "Second"});
        Scene& first = rt.scenes().LoadScene("First");
        // Additive, so that the first scene stays loaded beside it.
        Scene& second = rt.scenes().LoadScene("Second", LoadSceneMode::Additive);
        Camera* expected = c.build(first, second);
        EXPECT_EQ(Camera::main(), expected);
    }
}

TEST(RenderCamera, EachRuntimeHasItsOwnMainCamera) {
    Runtime a;
    a.scenes().SetBuildList({"Main"});
    a.scenes().LoadScene("Main");
    GameObject& go = GameObject::Create("cam");
    go.SetTag(Camera::kMainTag);
    Camera& cam = go.AddComponent<Camera>();
    {
        Runtime b;
        b.scenes().SetBuildList({"Main"});
        b.scenes().LoadScene("Main");
        // While `b` exists the static calls go to it, so the tagged camera in `a` is not found.
        EXPECT_EQ(Camera::main(), nullptr);
    }
    // The end of `b` has made `a` current again, with its main camera unchanged.
    EXPECT_EQ(Camera::main(), &cam);
}

}  // namespace
}  // namespace stackshot::test
