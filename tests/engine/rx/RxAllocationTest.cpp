/*
 * Measures heap allocations while a set of already subscribed streams runs for about a second of
 * frames. The streams are built and stepped once first, then an AllocationScope counts over sixty
 * more frames and the end of one stream. The count has to be zero, and the shared sum shows that
 * the streams really ran.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Scene.h"
#include "tests/support/AllocationCounter.h"

namespace stackshot::test {
using namespace engine;
using namespace engine::rx;

namespace {

TEST(RxAllocation, EmittingToExistingSubscribersAllocatesNothing) {
    Runtime rt;
    rt.scenes().SetBuildList({"Main"});
    rt.scenes().LoadScene("Main");
    Subject<int> hits;
    Subject<Unit> stop;
    long sum = 0;
    int value = 0;
    for (int i = 0; i < 10; ++i) hits.Subscribe([&sum](int v) { sum += v; });
    hits.AsObservable().Where([](int v) { return v % 2 == 0; }).Select([](int v) { return v * 3; }).Subscribe([&sum](int v) {
        sum += v;
    });
    // Feeds the frame stream into hits, so each frame until stop also drives the ten plain
    // listeners and the Where/Select chain.
    EveryUpdate().TakeUntil(stop).Subscribe([&hits](long f) { hits.OnNext(static_cast<int>(f)); });
    EveryLateUpdate().Subscribe([&sum](long) { ++sum; });
    EveryFixedUpdate().Take(1000).Subscribe([&sum](long) { ++sum; });
    Interval(0.05f).Subscribe([&sum](long n) { sum += n; });
    Timer(0.2f).Subscribe([&sum](long) { sum += 100; });  // fires and ends inside the window
    ObserveEveryValueChanged([&value] { return value; }).Subscribe([&sum](int v) { sum += v; });
    // One step outside the measured window, so that work done only on a first frame is not
    // counted.
    rt.Step(1.0f / 60);
    // Without the counting operator new, a result of zero would prove nothing.
    ASSERT_TRUE(AllocationScope::counting()) << "operator new is not the counting one";
    long allocations = 0;
    {
        AllocationScope scope;
        for (int i = 0; i < 60; ++i) {
            // The value goes from 0 to 5, changing every ten frames, so the watcher meets both
            // changed and unchanged frames.
            value = i / 10;
            rt.Step(1.0f / 60);
        }
        stop.OnNext();  // ending a subscription frees, it does not allocate
        rt.Step(1.0f / 60);
        // Read before the scope closes, and checked outside it so the test macros cannot add to
        // the count.
        allocations = scope.count();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(sum, 0);
}

}  // namespace
}  // namespace stackshot::test
