// The autoplay's lane choice: what pulls the runner over, what it keeps clear
// of, and what it leaves because the lane cannot be reached in time or the
// tower cannot hit it from there. One chooser makes every choice in turn, as
// the autoplay's does, so nothing of one choice may linger into the next.
#include <gtest/gtest.h>

#include <vector>

#include "apps/stackshot/autoplay/Steering.h"

namespace stackshot::test {
using namespace stackshot::app;
namespace {

using K = Feature::Kind;

struct Case {
    const char* what;
    Feature feature;          // kind, zMin, zMax, xMin, xMax, worth
    float lo, hi;             // where the chosen lane must be
    bool eitherSide = false;  // or as far on the other side
};

// The runner at x 0, z 0; 10 forward, 12 sideways, half width 0.6, range 20,
// lanes every 0.2 from -4.2 to 4.2.
const Case kCases[] = {
    {"a reachable coin pulls the lane just onto it", {K::Touch, 20, 21, 2.5f, 3.0f, 1.5f}, 1.9f, 2.1f},
    {"a coin too near to reach sideways is left", {K::Touch, 0.5f, 1.0f, 3.5f, 4.0f, 1.5f}, -0.1f, 0.1f},
    {"a coin already behind counts for nothing", {K::Touch, -3, -1, 2.0f, 3.0f, 1.5f}, -0.1f, 0.1f},
    {"a hazard close ahead is stepped off, however near", {K::Touch, 0.2f, 2, -0.5f, 0.5f, -1000}, 1.1f, 1.3f, true},
    {"something to shoot within range pulls the lane beside it", {K::Aim, 10, 11, 3.0f, 3.4f, 4}, 2.7f, 2.9f},
    {"beyond the firing range it does not", {K::Aim, 25, 26, 3.0f, 3.4f, 4}, -0.1f, 0.1f},
};

TEST(SteeringTest, EachFeatureMovesTheLaneOnlyAsFarAsItCounts) {
    LaneChooser lanes;
    const SteeringView view;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const float lane = lanes.Choose(view, {c.feature}, 0);
        const float side = c.eitherSide && lane < 0 ? -lane : lane;
        EXPECT_GE(side, c.lo);
        EXPECT_LE(side, c.hi);
    }
    EXPECT_NEAR(lanes.Choose(view, {}, 0), 0.0f, 0.1f) << "nothing ahead: the lane stays";
}

}  // namespace
}  // namespace stackshot::test
