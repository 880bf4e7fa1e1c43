#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "engine/tween/PathCurve.h"

namespace stackshot::test {
using namespace engine;
using namespace engine::tween;

namespace {

// A curve remembers where its last sample landed; wherever that was, a point
// must come out the same to the bit as on a curve sampled there first.
TEST(PathCurve, APointDoesNotDependOnWhereTheLastSampleLanded) {
    const std::array<Vector3, 3> way{Vector3{1, 3, 2}, Vector3{0, 0, 9}, Vector3{-4, 1, 12}};
    const float order[] = {0.9f, 0.1f, 0.55f, 0.5f, 0.999f, 0.001f, 0.3f, 0.7f, 0.05f};
    for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
        SCOPED_TRACE(type == PathType::Linear ? "linear" : "catmull-rom");
        PathCurve walked;
        walked.SetWaypoints(way, type);
        walked.Build({0, 0, 0}, false);
        for (float u : order) {
            PathCurve fresh;
            fresh.SetWaypoints(way, type);
            fresh.Build({0, 0, 0}, false);
            Vector3 expected = fresh.At(u);
            Vector3 got = walked.At(u);
            EXPECT_EQ(0, std::memcmp(&expected, &got, sizeof got)) << "u = " << u;
        }
    }
}

}  // namespace
}  // namespace stackshot::test
