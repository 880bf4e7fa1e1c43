/*
 * Counts heap allocations made by sequences, first while they are being resumed and then while
 * they are started and ended. Running sequences must not allocate at all. Starting them must not
 * either, provided ReserveSequences and PrepareHost made room beforehand. The last test shows that
 * a coroutine too large for the pool still runs.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/seq/Sequences.h"
#include "tests/support/AllocationCounter.h"

namespace stackshot::test {
using namespace engine;
using namespace engine::seq;

namespace {

struct Host : Component {};

// Goes through four kinds of wait on each pass, so one loop covers the resume path of each. Both
// parameters are references, so the caller's variables must live as long as the sequence can be
// resumed.
Sequence Loop(int& ticks, bool& gate) {
    for (;;) {
        co_await NextFrame();
        ++ticks;
        co_await WaitForSeconds(0.05f);
        co_await WaitUntil([&gate] { return gate; });
        co_await WaitForEndOfFrame();
        ++ticks;
    }
}

TEST(SeqAllocation, ResumingRunningSequencesAllocatesNothing) {
    Runtime rt;
    rt.scenes().SetBuildList({"Main"});
    rt.scenes().LoadScene("Main");
    auto& host = GameObject::Create("host").AddComponent<Host>();
    int ticks = 0;
    bool gate = true;
    for (int i = 0; i < 20; ++i) StartSequence(host, Loop(ticks, gate));
    // Takes the sequences past their first wait before counting begins.
    rt.Step(1.0f / 60);
    ASSERT_TRUE(AllocationScope::counting()) << "operator new is not the counting one";
    long allocations = 0;
    {
        AllocationScope scope;
        for (int i = 0; i < 60; ++i) {
            // Closed on every seventh frame, starting with the first, so WaitUntil sometimes
            // passes at once and sometimes has to keep checking.
            gate = i % 7 != 0;
            rt.Step(1.0f / 60);
        }
        allocations = scope.count();
    }
    EXPECT_EQ(allocations, 0);
    // With 20 sequences this means more than ten ticks each on average, which shows that they kept
    // looping while being counted.
    EXPECT_GT(ticks, 200);
}

Sequence Short(int& ended) {
    co_await NextFrame();
    ++ended;
}

// A coroutine whose frame is past the pool's largest class.
Sequence Large(int& ended) {
    // The array is read after the wait, so it has to live in the coroutine frame, and volatile
    // keeps the compiler from removing it. It is all zeros, so the last line adds exactly 1.
    volatile char big[4096] = {};
    co_await NextFrame();
    ended += big[0] + 1;
}

// Room made at load: starting sequences on a prepared host while the level runs,
// and ending them, allocates nothing, up to the room made and again after.
TEST(SeqAllocation, StartingWithinTheRoomMadeAllocatesNothing) {
    Runtime rt;
    rt.scenes().SetBuildList({"Main"});
    rt.scenes().LoadScene("Main");
    auto& host = GameObject::Create("host").AddComponent<Host>();
    int first = 0;
    StartSequence(host, Short(first));  // the scheduler is in use before the room is made
    rt.Step(1.0f / 60);
    constexpr int kRoom = 12;
    ReserveSequences(kRoom);
    auto& late = GameObject::Create("late").AddComponent<Host>();
    PrepareHost(late);
    int ended = 0;
    long allocations = 0;
    {
        AllocationScope scope;
        // Each round fills the reserved room with 12 sequences, and one step ends them all. Rounds
        // two and three show that the freed room is used again, for 36 ends in total.
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < kRoom; ++i) StartSequence(late, Short(ended));
            rt.Step(1.0f / 60);
        }
        allocations = scope.count();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(ended, 3 * kRoom);
}

TEST(SeqAllocation, AFrameLargerThanThePoolsBlocksRunsFromTheHeap) {
    Runtime rt;
    rt.scenes().SetBuildList({"Main"});
    rt.scenes().LoadScene("Main");
    auto& host = GameObject::Create("host").AddComponent<Host>();
    ReserveSequences(2);
    int ended = 0;
    StartSequence(host, Large(ended));
    StartSequence(host, Short(ended));
    rt.Step(1.0f / 60);
    // One from the large sequence and one from the small, so the two kinds of storage work side by
    // side.
    EXPECT_EQ(ended, 2);
}

}  // namespace
}  // namespace stackshot::test
