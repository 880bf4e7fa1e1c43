/*
 * Plays the tweens that follow a shape rather than a straight line between two values: punch,
 * jump, path and rotation. Each test sets a transform's start, creates a tween and steps the
 * fixture's runtime by fixed frames, reading the transform after a step. Linear easing makes
 * elapsed time equal progress, so positions can be worked out by hand. Midway values get a
 * tolerance, but the final pose is mostly compared exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/engine/tween/TweenTestScene.h"

namespace stackshot::test {
using namespace engine;
using namespace engine::tween;

namespace {

using ShapeTweens = TweenScene;

// With elasticity 1 the scale swings to both sides of its start of 2, by at most the punch of 1,
// so it stays at or above 1. With elasticity 0 it does not dip below 2. The loop stops at frame 59
// because the 60th completes the tween and restores the start.
TEST_F(ShapeTweens, PunchSwingsAroundTheStartAndEndsExactlyThere) {
    struct Case {
        float elasticity;
        bool goesBelow;
    };
    for (Case c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.elasticity);
        Transform& t = Make();
        t.SetLocalScale({2, 2, 2});
        Tween tw = PunchScale(t, {1, 1, 1}, 1, 10, c.elasticity).SetEase(Ease::Linear);
        float high = 2, low = 2;
        for (int i = 0; i < 59; ++i) {
            rt.Step(1.0f / 60);
            high = std::fmax(high, t.localScale().x);
            low = std::fmin(low, t.localScale().x);
            ASSERT_EQ(t.localScale().x, t.localScale().z);
        }
        EXPECT_GT(high, 2.8f);
        EXPECT_EQ(low < 1.9f, c.goesBelow);
        EXPECT_GE(low, c.goesBelow ? 1.0f : 2.0f);
        rt.Step(1.0f / 60);
        EXPECT_EQ(t.localScale(), (Vector3{2, 2, 2}));
        EXPECT_FALSE(tw.IsActive());
    }
}

TEST_F(ShapeTweens, JumpHopsToItsHeightAndLandsOnTheEnd) {
    Transform& t = Make();
    t.SetPosition({0, 1, 0});
    Jump(t, {10, 1, 4}, 3, 2, 1).SetEase(Ease::Linear);
    std::vector<Vector3> at;  // at every 0.05 s
    for (int i = 0; i < 20; ++i) {
        // Entry i is taken after i + 1 steps, so at[4] is 5 * 0.05 = 0.25 s. Two hops in 1 s put
        // the tops at 0.25 and 0.75 s, at 1 + 3 = 4 high.
        rt.Step(0.05f);
        at.push_back(t.position());
    }
    EXPECT_NEAR(at[4].y, 4, 1e-4f);  // t = 0.25: the top of the first hop
    EXPECT_NEAR(at[9].y, 1, 1e-4f);  // t = 0.5: down between the hops
    EXPECT_NEAR(at[9].x, 5, 1e-4f);
    EXPECT_NEAR(at[14].y, 4, 1e-4f);  // the second top
    for (auto& p : at) EXPECT_LE(p.y, 4 + 1e-4f);
    EXPECT_EQ(at.back(), (Vector3{10, 1, 4}));
}

TEST_F(ShapeTweens, PathPassesEveryWaypointAtSteadySpeedAndEndsOnTheLast) {
    const std::vector<Vector3> waypoints = {{0, 0, 4}, {4, 0, 4}, {4, 2, 0}};
    for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
        SCOPED_TRACE(type == PathType::Linear ? "linear" : "catmull-rom");
        Transform& t = Make();
        Path(t, waypoints, 2, type).SetEase(Ease::Linear);
        std::vector<float> nearest(waypoints.size(), 1e9f);
        std::vector<float> steps;
        Vector3 previous = t.position();
        for (int i = 0; i < 400; ++i) {
            rt.Step(0.005f);
            Vector3 p = t.position();
            for (size_t w = 0; w < waypoints.size(); ++w)
                nearest[w] = std::fmin(nearest[w], Vector3::Distance(p, waypoints[w]));
            steps.push_back(Vector3::Distance(p, previous));
            previous = p;
        }
        for (size_t w = 0; w < waypoints.size(); ++w) EXPECT_LT(nearest[w], 0.03f) << "waypoint " << w;
        EXPECT_EQ(t.position(), waypoints.back());
        // Steady: every step about as long as the mean (corners cut a little).
        float mean = 0;
        for (float s : steps) mean += s / steps.size();
        // The corners of the linear path are right angles. A step that straddles one halfway
        // measures 0.707 of its length along the path, a loss of 0.293 that just fits the 0.3
        // tolerance.
        for (float s : steps) ASSERT_NEAR(s, mean, mean * 0.3f);
    }
}

TEST_F(ShapeTweens, PathWithLookAtFacesAlongTheWayEvenAtItsEnd) {
    Transform& t = Make();
    const Vector3 way[] = {{0, 0, 5}, {5, 0, 5}};
    Path(t, way, 1, PathType::Linear).SetEase(Ease::Linear).SetLookAt(0.05f);
    rt.Step(0.1f);
    EXPECT_NEAR(Vector3::Dot(t.forward(), Vector3::Forward()), 1, 1e-4f);
    // At the end no path is left to look ahead to, so the facing has to keep the direction of the
    // last leg.
    Steps(9, 0.1f);
    EXPECT_NEAR(Vector3::Dot(t.forward(), Vector3::Right()), 1, 1e-4f);
}

TEST_F(ShapeTweens, RotateTakesTheShortWayOrTheAnglesAsGiven) {
    Transform& fast = Make();
    Transform& beyond = Make();
    fast.SetEulerAngles({0, 10, 0});
    Rotate(fast, {0, 350, 0}, 1).SetEase(Ease::Linear);  // 20 degrees back through 0
    Rotate(beyond, {0, 360, 0}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    rt.Step(0.5f);
    EXPECT_NEAR(Quaternion::Angle(fast.rotation(), Quaternion::Euler(0, 0, 0)), 0, 0.05f);
    // Halfway to 360 is a half turn; the short way would not have turned at all.
    EXPECT_NEAR(Quaternion::Angle(beyond.rotation(), Quaternion::Euler(0, 180, 0)), 0, 0.05f);
    rt.Step(0.5f);
    EXPECT_EQ(fast.rotation(), Quaternion::Euler(0, 350, 0));
}

}  // namespace
}  // namespace stackshot::test
