/*
 * Projects known world points onto a 720 by 1280 screen and checks the pixels and the distance,
 * with (0, 0) at the bottom left.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {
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
    // The camera looks along +z from z = -10, so z = 0 is 10 ahead. The half-width is the
    // half-height times 720 / 1280, which puts the third point in the bottom right corner. A point
    // 5 behind the camera keeps its distance as -5.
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

}  // namespace
}  // namespace engine
