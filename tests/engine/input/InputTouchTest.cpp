/*
 * Checks fingers as a game sees them: the list for each frame, the listeners told of new fingers,
 * the filter by GUI and count, and the average movement. Events are fed to the Input service
 * first, and Step() then turns them into fingers and calls the listeners. The pointer is finger 0,
 * and touches bring their own ids. A released finger stays listed for one frame, so the listed and
 * the held fingers can differ.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/input/FingerFilter.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/base/Log.h"

namespace stackshot::test {
using namespace engine;

namespace {

struct InputTouch : ::testing::Test {
    Runtime rt;
    Input& input = rt.Service<Input>();
    void Step() { rt.Step(1.0f / 60); }
};

TEST_F(InputTouch, FingerDownListenersHearEachNewFingerOnceAndMayRemoveListeners) {
    std::vector<int> heard;
    // Declared ahead of the first listener, which captures it by reference: it is still 0 then,
    // but holds the real id before the step that reads it.
    ListenerId second = 0;
    ListenerId first = Touch::AddFingerDownListener([&](Finger& f) {
        heard.push_back(f.index);
        Touch::RemoveFingerDownListener(second);  // must not hear this finger any more
    });
    // The offset of 100 tells the two listeners apart: a 100 or 103 in the list would mean the
    // removal came too late.
    second = Touch::AddFingerDownListener([&](Finger& f) { heard.push_back(100 + f.index); });

    input.PointerDown({1, 1});
    input.TouchDown(3, {2, 2});
    Step();
    EXPECT_EQ(heard, (std::vector<int>{0, 3}));

    heard.clear();
    Step();  // both held: nothing new
    EXPECT_TRUE(heard.empty());

    Touch::RemoveFingerDownListener(first);
    input.TouchDown(4, {3, 3});
    Step();
    EXPECT_TRUE(heard.empty());
}

TEST_F(InputTouch, AThrowingListenerKeepsTheOthersAndTheFrameGoing) {
    LogCapture log;
    int heard = 0;
    // Added first, so it throws before the counting listener has its turn; heard reaches 1 only if
    // the exception ends that one call and not the whole round.
    Touch::AddFingerDownListener([](Finger&) { throw std::runtime_error("boom"); });
    Touch::AddFingerDownListener([&](Finger&) { ++heard; });
    input.PointerDown({1, 1});
    Step();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(InputTouch, FilterDropsFingersThatStartedOverTheGui) {
    input.SetGuiHitTester([](Vector2 p) { return p.y < 100; });  // a bottom bar
    FingerFilter filter;                                         // ignores fingers started over the GUI by default
    std::vector<int> accepted;
    Touch::AddFingerDownListener([&](Finger& f) {
        // Where a finger started is already known when the listeners run, so the filter can be
        // asked here.
        if (filter.Accepts(f)) accepted.push_back(f.index);
    });
    input.PointerDown({50, 50});    // on the bar
    input.TouchDown(1, {50, 500});  // above it
    Step();
    EXPECT_EQ(accepted, (std::vector<int>{1}));
    ASSERT_EQ(filter.GetFingers().size(), 1u);
    EXPECT_EQ(filter.GetFingers()[0]->index, 1);
    EXPECT_TRUE(Touch::PointOverGui({10, 10}));
    EXPECT_FALSE(Touch::PointOverGui({10, 110}));

    // A finger keeps where it started: moving off the bar does not change it.
    input.PointerMove({50, 700});
    Step();
    // Finger 0 is now at y 700, well off the bar, yet the count stays 1 because the filter goes by
    // the start.
    EXPECT_EQ(filter.GetFingers().size(), 1u);
    filter.ignoreStartedOverGui = false;
    EXPECT_EQ(filter.GetFingers().size(), 2u);
}

TEST_F(InputTouch, FilterCountsOnlyHeldFingersAndCanRequireACount) {
    input.PointerDown({0, 0});
    input.TouchDown(1, {0, 0});
    Step();
    input.TouchUp(1);  // listed this frame as up, no longer held
    Step();
    ASSERT_EQ(Touch::Fingers().size(), 2u);
    struct Case {
        int required;
        size_t expected;
    };
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{2, 0}}) {
        // One finger is held. A required count of 0 sets no condition, 1 is met, and 2 is not,
        // which gives an empty list rather than the one finger.
        FingerFilter filter(false, c.required);
        EXPECT_EQ(filter.GetFingers().size(), c.expected) << "required " << c.required;
    }
}

TEST_F(InputTouch, ScreenDeltaIsTheAverageOfTheFingers) {
    input.PointerDown({0, 0});
    input.TouchDown(1, {100, 100});
    Step();
    EXPECT_EQ(Touch::GetScreenDelta(Touch::Fingers()), Vector2(0, 0));
    input.PointerMove({10, 0});
    input.TouchMove(1, {130, 120});
    Step();
    // The fingers moved by (10, 0) and (30, 20), which averages to (20, 10).
    EXPECT_EQ(Touch::GetScreenDelta(Touch::Fingers()), Vector2(20, 10));
    // An empty list gives zero instead of dividing by its size.
    EXPECT_EQ(Touch::GetScreenDelta({}), Vector2(0, 0));
}

TEST_F(InputTouch, FingersBeyondTheLimitAreIgnored) {
    // The bound is inclusive, so this feeds one touch more than the limit, and the last id is the
    // one dropped.
    for (int id = 0; id <= Input::kMaxFingers; ++id) input.TouchDown(id, {0, 0});
    Step();
    EXPECT_EQ(static_cast<int>(Touch::Fingers().size()), Input::kMaxFingers);
    input.TouchUp(Input::kMaxFingers);  // the one that was dropped
    Step();
    for (const Finger* f : Touch::Fingers()) EXPECT_TRUE(f->set);
}

}  // namespace
}  // namespace stackshot::test
