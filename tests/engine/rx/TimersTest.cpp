/*
 * Checks on which frame time-based streams emit. FramesOf subscribes, steps the runtime with a
 * fixed frame length and returns the frames of the emissions, counted from the subscription. The
 * tests compare these with frames worked out by hand for one-shot, repeating, scaled and unscaled
 * timers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/rx/Observable.h"
#include "engine/scene/Scene.h"

namespace stackshot::test {
using namespace engine;
using namespace engine::rx;

namespace {

struct RxTimers : ::testing::Test {
    Runtime rt;
    void SetUp() override {
        rt.scenes().SetBuildList({"Main"});
        rt.scenes().LoadScene("Main");
    }
    // Frames (1-based, counted from the subscription) at which `o` emits.
    std::vector<long> FramesOf(const Observable<long>& o, float dt, int frames, int* completedAt = nullptr) {
        std::vector<long> at;
        // The frame counter keeps running between calls within a test, so frames are reported
        // relative to this value.
        long base = rt.clock().frameCount;
        Subscription sub = o.Subscribe([&, base](long) { at.push_back(rt.clock().frameCount - base); },
                                       [&, base] {
                                           if (completedAt) *completedAt = static_cast<int>(rt.clock().frameCount - base);
                                       });
        for (int i = 0; i < frames; ++i) rt.Step(dt);
        // The callbacks refer to locals of this function, so a stream that is still running has to
        // end before it returns.
        sub.Dispose();
        return at;
    }
};

TEST_F(RxTimers, OneShotFiresAtTheFirstFrameItIsDueThenCompletes) {
    struct Case {
        float due, dt;
        long frame;
    };
    // A timer fires on the first frame whose elapsed time reaches the due time. With 0.51 s at 0.1
    // s, five frames give 0.5, which is too early, so it fires on frame 6. A due time of 0 still
    // waits for frame 1.
    for (Case c :
         {Case{0.5f, 0.1f, 5}, Case{0.7f, 0.7f, 1}, Case{0.5f, 1.0f / 60, 30}, Case{0.51f, 0.1f, 6}, Case{0, 0.1f, 1}}) {
        SCOPED_TRACE(testing::Message() << c.due << " s at " << c.dt);
        int completedAt = -1;
        EXPECT_EQ(FramesOf(Timer(c.due), c.dt, 40, &completedAt), (std::vector<long>{c.frame}));
        EXPECT_EQ(completedAt, c.frame);
    }
}

TEST_F(RxTimers, RepeatingTimersKeepTheirCadence) {
    EXPECT_EQ(FramesOf(Interval(0.2f), 0.1f, 8), (std::vector<long>{2, 4, 6, 8}));
    // First at 0.1 s, then every 0.3 s: 0.1, 0.4 and 0.7 s are frames 1, 4 and 7.
    EXPECT_EQ(FramesOf(Timer(0.1f, 0.3f), 0.1f, 8), (std::vector<long>{1, 4, 7}));
    // A period shorter than a frame: at most one value per frame.
    EXPECT_EQ(FramesOf(Interval(0.05f), 0.1f, 3), (std::vector<long>{1, 2, 3}));
}

TEST_F(RxTimers, ScaledByDefaultUnscaledOnRequest) {
    rt.clock().timeScale = 0.5f;
    // At half speed a 0.1 s frame adds 0.05 s, so 0.2 s takes four frames. Unscaled time needs
    // two.
    EXPECT_EQ(FramesOf(Timer(0.2f), 0.1f, 6), (std::vector<long>{4}));
    EXPECT_EQ(FramesOf(Timer(0.2f, TimeMode::Unscaled), 0.1f, 6), (std::vector<long>{2}));
    // Scaled time stands still at scale 0, so the timer never becomes due.
    rt.clock().timeScale = 0;
    EXPECT_TRUE(FramesOf(Timer(0.2f), 0.1f, 6).empty());
}

TEST_F(RxTimers, ValuesCountFromZero) {
    std::vector<long> values;
    Interval(0.1f).Take(3).Subscribe([&](long v) { values.push_back(v); });
    for (int i = 0; i < 5; ++i) rt.Step(0.1f);
    EXPECT_EQ(values, (std::vector<long>{0, 1, 2}));
}

TEST_F(RxTimers, DisposedTimerNeverFires) {
    int fired = 0;
    Subscription sub = Timer(0.2f).Subscribe([&](long) { ++fired; });
    rt.Step(0.1f);
    // Disposed one frame before it is due. The later steps go well past 0.2 s to show that nothing
    // fires late.
    sub.Dispose();
    for (int i = 0; i < 5; ++i) rt.Step(0.1f);
    EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace stackshot::test
