// A running level's frames, between pickups and contacts, allocate nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/core/Random.h"
#include "game/runner/Player.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/GameFixture.h"

namespace stackshot::test {
namespace {

using SteadyFrameAllocationTest = test::GameFixture;

TEST_F(SteadyFrameAllocationTest, ARunningLevelAllocatesNothingPerFrame) {
    ASSERT_TRUE(test::AllocationScope::counting());
    Boot();
    UntilLevelLoaded();
    Tap({360, 900});
    // Up to speed, past the first level's minigame payout (stickmen joining and
    // their first shots may still grow a pool's or a sequence list's storage once)
    // and long enough for the pools to be in use.
    Seconds(14.5f);
    // Count frame by frame: frames with a contact (a pickup's label) may
    // allocate; the others, the steady state, must not.
    int steady = 0, quiet = 0;
    for (int i = 0; i < 100; ++i) {
        size_t before = raised.size();
        test::AllocationScope scope;
        rt->Step(1.0f / 60.0f);
        if (raised.size() != before) continue;
        ++quiet;
        steady += scope.count() == 0;
    }
    ASSERT_GT(quiet, 60);
    EXPECT_EQ(steady, quiet);
}

}  // namespace
}  // namespace stackshot::test
