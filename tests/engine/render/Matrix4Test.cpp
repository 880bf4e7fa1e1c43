// The matrix math the renderer relies on.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Matrix4.h"

namespace stackshot::test {
using namespace engine;
namespace {

// Compares axis by axis with an absolute tolerance, so a failure names the component that is off.
void ExpectNear(Vector3 actual, Vector3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

struct Pose {
    Vector3 t;
    Vector3 euler;
    Vector3 s;
};
// From no change at all, through a plain yaw with a move, to uneven scales under compound
// rotations. The product test picks entries 2 and 3 by index, so keep those two in place when
// adding poses.
const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-4, 0.5f, 9}, {30, -45, 10}, {2, 0.5f, 3}},
    {{0, -1, 0}, {180, 0, 90}, {1, 4, 1}},
};
// The origin shows translation alone, since rotation and scale leave it at zero.
const Vector3 kPoints[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.5f, -2, 3}};

TEST(RenderMatrix, TrsScalesThenRotatesThenMovesAsTheQuaternionDoes) {
    for (const Pose& p : kPoses) {
        const Quaternion q = Quaternion::Euler(p.euler);
        const Matrix4 m = Matrix4::TRS(p.t, q, p.s);
        // Read from right to left: scale, then rotate, then move. Swapping the first two would
        // skew the poses with uneven scales.
        const Matrix4 composed = Matrix4::Translate(p.t) * Matrix4::Rotate(q) * Matrix4::Scale(p.s);
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(m.m[i], composed.m[i], 1e-5f) << i;
        for (Vector3 v : kPoints) {
            ExpectNear(m.MultiplyPoint3x4(v), p.t + q * Vector3::Scale(p.s, v));
            // The same expression as for the point but without p.t: a direction ignores
            // translation.
            ExpectNear(m.MultiplyVector(v), q * Vector3::Scale(p.s, v));
        }
        EXPECT_EQ(m.GetPosition(), p.t);
    }
}

TEST(RenderMatrix, ProductAppliesTheRightFactorFirst) {
    const Matrix4 a = Matrix4::TRS(kPoses[2].t, Quaternion::Euler(kPoses[2].euler), kPoses[2].s);
    const Matrix4 b = Matrix4::TRS(kPoses[3].t, Quaternion::Euler(kPoses[3].euler), kPoses[3].s);
    for (Vector3 v : kPoints) {
        ExpectNear((a * b).MultiplyPoint3x4(v), a.MultiplyPoint3x4(b.MultiplyPoint3x4(v)));
        // Guards the test data: if a and b happened to commute, the check above would pass for
        // either multiplication order.
        EXPECT_GT(Vector3::Distance((a * b).MultiplyPoint3x4(v), (b * a).MultiplyPoint3x4(v)), 1e-2f);
    }
}

TEST(RenderMatrix, RigidInverseUndoesRotationAndTranslation) {
    for (const Pose& p : kPoses) {
        // The pose's own scale is replaced by one, because a rigid inverse undoes rotation and
        // translation but not scale.
        const Matrix4 m = Matrix4::TRS(p.t, Quaternion::Euler(p.euler), Vector3::One());
        const Matrix4 inv = m.InverseRigid();
        for (Vector3 v : kPoints) {
            ExpectNear(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(v)), v);
            ExpectNear(m.MultiplyPoint3x4(inv.MultiplyPoint3x4(v)), v);
        }
    }
}

TEST(RenderMatrix, ProjectionsMapTheViewVolumeToClipSpace) {
    const float fov = 60, aspect = 0.5f, n = 0.5f, f = 100;
    // Half the view's height at distance 1, about 0.577 for 60 degrees. At depth 10 the top edge
    // is therefore near 5.77 and, with aspect 0.5, the right edge near 2.89.
    const float slope = std::tan(fov * 0.5f * Mathf::Deg2Rad);
    const Matrix4 persp = Matrix4::Perspective(fov, aspect, n, f);
    const Matrix4 ortho = Matrix4::Orthographic(5, aspect, n, f);
    struct Case {
        const Matrix4* m;
        Vector3 view;
        Vector3 ndc;
    };
    // View space looks down -z, so the near plane is z = -0.5 and maps to -1, the far plane to 1.
    // The third case takes its expected z from the matrix itself, so it tests x and y alone. The
    // orthographic half height 5 gives a half width of 2.5.
    const Case cases[] = {
        {&persp, {0, 0, -n}, {0, 0, -1}},
        {&persp, {0, 0, -f}, {0, 0, 1}},
        {&persp, {slope * 10 * aspect, slope * 10, -10}, {1, 1, persp.MultiplyPoint({0, 0, -10}).z}},
        {&persp, {-slope * n * aspect, -slope * n, -n}, {-1, -1, -1}},
        {&ortho, {2.5f, 5, -n}, {1, 1, -1}},
        {&ortho, {-2.5f, -5, -f}, {-1, -1, 1}},
    };
    for (const Case& c : cases) ExpectNear(c.m->MultiplyPoint(c.view), c.ndc, 1e-3f);
}

TEST(RenderMatrix, ViewMatricesPutTheCameraAtTheOriginLookingDownMinusZ) {
    struct Case {
        Matrix4 view;
        Vector3 world;
        Vector3 expected;
    };
    const Quaternion yaw90 = Quaternion::Euler(0, 90, 0);  // looks along world +x; its right is world -z
    // In the third case the point is 2 ahead of the camera and 1 above it, hence (0, 1, -2). In
    // the fifth the target lies straight ahead at the square root of 25 + 25.
    const Case cases[] = {
        {Matrix4::View({0, 0, 0}, Quaternion::Identity()), {1, 2, 3}, {1, 2, -3}},
        {Matrix4::View({5, 0, 0}, yaw90), {5, 0, 0}, {0, 0, 0}},
        {Matrix4::View({5, 0, 0}, yaw90), {7, 1, 0}, {0, 1, -2}},
        {Matrix4::View({5, 0, 0}, yaw90), {5, 0, -1}, {1, 0, 0}},
        {Matrix4::LookAt({0, 5, -5}, {0, 0, 0}), {0, 0, 0}, {0, 0, -std::sqrt(50.0f)}},
        {Matrix4::LookAt({0, 5, -5}, {0, 0, 0}), {0, 5, -5}, {0, 0, 0}},
        {Matrix4::LookAt({0, 5, -5}, {0, 0, 0}), {3, 5, -5}, {3, 0, 0}},
    };
    for (const Case& c : cases) ExpectNear(c.view.MultiplyPoint3x4(c.world), c.expected);
}

}  // namespace
}  // namespace stackshot::test
