/*
 * Guards two promises of the tween storage: stepping tweens that already exist does not touch the
 * heap, and neither does creating tweens in freed or reserved slots. Each measurement does its
 * setup first, then opens an AllocationScope around just the work under test and copies the count
 * out before the scope closes. Reserving is also checked for leaving the callback order as it was.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/AllocationCounter.h"
#include "tests/engine/tween/TweenTestScene.h"

namespace stackshot::test {
using namespace engine;
using namespace engine::tween;

namespace {

using TweenAllocation = TweenScene;

TEST_F(TweenAllocation, AdvancingExistingTweensAllocatesNothing) {
    std::vector<Transform*> ts;
    for (int i = 0; i < 20; ++i) ts.push_back(&Make());
    float sink = 0;
    int updates = 0;
    const Vector3 way[] = {{0, 0, 3}, {3, 0, 3}, {3, 3, 3}};
    for (int i = 0; i < 20; ++i) {
        Transform& t = *ts[i];
        Move(t, {1, 2, 3}, 0.3f + i * 0.05f).SetEase(Ease::OutBack).OnUpdate([&updates] { ++updates; });
        Scale(t, {2, 2, 2}, 1).SetLoops(-1, LoopType::Yoyo);
        PunchScale(t, {0.2f, 0.2f, 0.2f}, 0.5f).SetDelay(0.2f);
        Rotate(t, {0, 90, 0}, 0.7f).SetLoops(2, LoopType::Restart);
        Value(0, 1, 0.4f, [&sink](float v) { sink += v; }).SetDelay(0.1f * (i % 5));
        Path(t, way, 0.6f).SetLookAt(0.1f).SetDelay(0.25f);  // built when it starts, after the delay
        Jump(t, {2, 0, 2}, 1, 2, 0.8f);
    }
    // One frame runs before counting starts, so first-frame work is not measured.
    rt.Step(1.0f / 60);
    // Without the counting operator new the count would stay 0 and the test would pass while
    // proving nothing.
    ASSERT_TRUE(AllocationScope::counting()) << "operator new is not the counting one";
    long allocations = 0;
    {
        AllocationScope scope;
        for (int i = 0; i < 90; ++i) rt.Step(1.0f / 60);  // tweens start, loop, complete and are freed
        allocations = scope.count();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(updates, 0);
    // 91 frames are about 1.52 s. The longest finite tween is the rotation, two loops of 0.7 s, so
    // by now just the 20 endless scales are left.
    EXPECT_EQ(Active(), 20);  // the endless scales
}

TEST_F(TweenAllocation, FreedSlotsAreReused) {
    Transform& t = Make();
    Move(t, {1, 0, 0}, 0.1f);
    rt.Step(0.2f);  // done, its slot freed; warm
    ASSERT_TRUE(AllocationScope::counting()) << "operator new is not the counting one";
    long allocations = 0;
    {
        AllocationScope scope;
        for (int i = 0; i < 10; ++i) {
            Move(t, {1, 0, 0}, 0.1f);
            rt.Step(0.2f);
        }
        allocations = scope.count();
    }
    EXPECT_EQ(allocations, 0);
}

TEST_F(TweenAllocation, ReservedSlotsTakeNewTweensWithoutAllocatingInTheOrderTheyWouldHaveHad) {
    // The order in which tweens advance (and call back) within a frame must not
    // depend on whether their slots were made ahead.
    auto play = [](size_t reserve) {
        Runtime own;  // current while it lives
        own.scenes().SetBuildList({"Main"});
        own.scenes().LoadScene("Main");
        if (reserve) TweenManager::Of(own).Reserve(reserve);
        std::vector<int> order;
        Transform& t = GameObject::Create("t").transform();
        std::vector<Tween> tweens;
        for (int id = 0; id < 4; ++id) tweens.push_back(MoveX(t, 1, 1).OnUpdate([&order, id] { order.push_back(id); }));
        // Killing two in the middle leaves gaps for the next tweens to fill, which is where grown
        // and reserved storage could come to differ in order.
        tweens[1].Kill();
        tweens[2].Kill();
        for (int id = 4; id < 7; ++id) MoveX(t, 1, 1).OnUpdate([&order, id] { order.push_back(id); });
        own.Step(1.0f / 60);
        return order;
    };
    const std::vector<int> grown = play(0);
    // Seven made less two killed, each updating once in the single frame: ids 0, 3, 4, 5 and 6 in
    // some order.
    ASSERT_EQ(grown.size(), 5u);
    EXPECT_EQ(play(16), grown);

    TweenManager::Of(rt).Reserve(8);
    Transform& t = Make();
    ASSERT_TRUE(AllocationScope::counting()) << "operator new is not the counting one";
    long allocations = 0;
    {
        AllocationScope scope;
        for (int i = 0; i < 8; ++i) MoveX(t, 1, 1);
        allocations = scope.count();
    }
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace stackshot::test
