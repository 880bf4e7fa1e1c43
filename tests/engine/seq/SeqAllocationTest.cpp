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
    rt.Step(1.0f / 60);
    ASSERT_TRUE(AllocationScope::counting()) << "operator new is not the counting one";
    long allocations = 0;
    {
        AllocationScope scope;
        for (int i = 0; i < 60; ++i) {
            gate = i % 7 != 0;
            rt.Step(1.0f / 60);
        }
        allocations = scope.count();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(ticks, 200);
}

}  // namespace
}  // namespace stackshot::test
