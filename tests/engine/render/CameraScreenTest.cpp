/*
 * Checks that converting between screen and world points agrees in both directions, in perspective
 * and orthographic projection. A screen point holds pixels in x and y and the distance along the
 * camera's forward axis in z. The first test goes from screen to world and back; the second
 * compares world points with the transform's own axes, which catches errors that would cancel out
 * on a round trip.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace stackshot::test {
using namespace engine;
namespace {

struct CameraScreenTest : ::testing::Test {
    void SetUp() override {
        rt.scenes().SetBuildList({"Main"});
        rt.scenes().LoadScene("Main");
        Screen::SetSize(720, 1280);
        GameObject& go = GameObject::Create("cam");
        // Turned on two axes, so that a mix-up of the camera's axes shows.
        go.transform().SetPosition({3, 12, -9});
        go.transform().SetEulerAngles({25, -40, 0});
        cam = &go.AddComponent<Camera>();
    }
    void ExpectNear(Vector3 a, Vector3 b, float tolerance) {
        EXPECT_NEAR(a.x, b.x, tolerance);
        EXPECT_NEAR(a.y, b.y, tolerance);
        EXPECT_NEAR(a.z, b.z, tolerance);
    }
    Runtime rt;
    Camera* cam = nullptr;
};

TEST_F(CameraScreenTest, ScreenToWorldPointUndoesWorldToScreenPointInBothProjections) {
    // The centre, two opposite corners and two uneven points, at distances from 0.5 to 250.
    const Vector3 screens[] = {{360, 640, 10}, {0, 0, 2.5f}, {720, 1280, 40}, {130, 1100, 0.5f}, {600, 90, 250}};
    for (bool orthographic : {false, true}) {
        cam->orthographic = orthographic;
        for (const Vector3& screen : screens) {
            SCOPED_TRACE(::testing::Message() << (orthographic ? "orthographic " : "perspective ") << screen.x << ","
                                              << screen.y << "," << screen.z);
            const Vector3 world = cam->ScreenToWorldPoint(screen);
            ExpectNear(cam->WorldToScreenPoint(world), screen, 0.02f);
        }
    }
}

TEST_F(CameraScreenTest, TheScreenCentreLiesStraightAheadAtTheGivenDistance) {
    const Transform& t = cam->transform();
    ExpectNear(cam->ScreenToWorldPoint({360, 640, 7}), t.position() + t.forward() * 7, 1e-4f);
    // Perspective: the top edge is half the field of view above the axis; orthographic: half its size.
    const Vector3 top = cam->ScreenToWorldPoint({360, 1280, 10}) - (t.position() + t.forward() * 10);
    // With a field of view of 60°, the top edge at distance 10 lies 10 * 0.57735 = 5.77 above the
    // axis.
    EXPECT_NEAR(Vector3::Dot(top, t.up()), 10 * 0.57735f, 1e-3f);  // tan(30°)
    cam->orthographic = true;
    // Here the height is orthographicSize itself and does not grow with the distance.
    ExpectNear(cam->ScreenToWorldPoint({360, 1280, 10}), t.position() + t.forward() * 10 + t.up() * cam->orthographicSize,
               1e-4f);
}

}  // namespace
}  // namespace stackshot::test
