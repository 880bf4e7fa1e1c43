/*
 * Steps a runtime by hand and checks what the frame-driven streams emit: in which phase, with
 * which number, and when they stop. Each test starts from a fresh runtime with one loaded scene.
 * Streams polled or fired by frames move only when Step is called, so the steps between two
 * actions decide what a subscriber sees.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/base/Log.h"
#include "engine/rx/Subject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace stackshot::test {
using namespace engine;
using namespace engine::rx;

namespace {

using Calls = std::vector<std::string>;
// Shared by the probe and the stream subscribers, so that one list shows how their calls
// interleave. Being global it outlives a test, and SetUp has to clear it.
Calls g_calls;

struct Probe : Component {
    void Update() override { g_calls.push_back("Update"); }
    void LateUpdate() override { g_calls.push_back("LateUpdate"); }
};

struct RxFrameStreams : ::testing::Test {
    Runtime rt;
    void SetUp() override {
        g_calls.clear();
        rt.scenes().SetBuildList({"Main"});
        rt.scenes().LoadScene("Main");
    }
};

TEST_F(RxFrameStreams, EachStreamEmitsOncePerFrameInItsPhase) {
    GameObject::Create("p").AddComponent<Probe>();
    rt.Step(0.016f);  // the probe starts
    g_calls.clear();
    auto record = [](const char* name) {
        return [name](long frame) { g_calls.push_back(std::string(name) + std::to_string(frame)); };
    };
    // Subscribed in the reverse of the expected order, so the phases and not the order of
    // subscribing must sort the calls. The numbers begin at 2 because the probe's first step was
    // already frame 1.
    EveryEndOfFrame().Subscribe(record("end"));
    EveryLateUpdate().Subscribe(record("late"));
    EveryUpdate().Subscribe(record("update"));
    rt.Step(0.016f);
    rt.Step(0.016f);
    EXPECT_EQ(g_calls, (Calls{"Update", "update2", "LateUpdate", "late2", "end2",  //
                              "Update", "update3", "LateUpdate", "late3", "end3"}));
}

TEST_F(RxFrameStreams, FixedUpdateEmitsOncePerFixedStep) {
    rt.clock().fixedDeltaTime = 0.02f;
    std::vector<long> steps;
    EveryFixedUpdate().Subscribe([&](long n) { steps.push_back(n); });
    // One frame of 0.04 s holds two fixed steps of 0.02 s. The two frames of 0.01 s after it make
    // up one more between them, so the time left over from a frame must be carried on.
    rt.Step(0.04f);
    EXPECT_EQ(steps, (std::vector<long>{1, 2}));
    rt.Step(0.01f);
    rt.Step(0.01f);
    EXPECT_EQ(steps, (std::vector<long>{1, 2, 3}));
}

TEST_F(RxFrameStreams, PerFrameWindowBetweenTwoSignals) {
    Subject<Unit> begin, end;
    std::vector<long> frames;
    int completions = 0;
    // Frames 1 and 2 come before begin and are skipped, 3 and 4 pass, and end completes the stream
    // before frame 5. Both signals must then have lost their observers, or a finished window would
    // stay hooked to them.
    EveryUpdate().SkipUntil(begin).TakeUntil(end).Subscribe([&](long f) { frames.push_back(f); }, [&] { ++completions; });
    rt.Step(0.016f);
    rt.Step(0.016f);
    begin.OnNext();  // between frames 2 and 3
    rt.Step(0.016f);
    begin.OnNext();  // a second begin changes nothing
    rt.Step(0.016f);
    end.OnNext();
    rt.Step(0.016f);
    EXPECT_EQ(frames, (std::vector<long>{3, 4}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(begin.HasObservers());
    EXPECT_FALSE(end.HasObservers());
}

TEST_F(RxFrameStreams, ThrowingSubscriberDoesNotStarveTheOthers) {
    LogCapture capture;
    int calls = 0;
    // The thrower subscribes first, ahead of the counter. Its exception must be logged without
    // leaving Step, and the counter must still be reached in both frames.
    EveryUpdate().Subscribe([](long) { throw std::runtime_error("boom"); });
    EveryUpdate().Subscribe([&](long) { ++calls; });
    rt.Step(0.016f);
    rt.Step(0.016f);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(capture.Contains("boom"));
}

TEST_F(RxFrameStreams, EveryValueChangedEmitsTheFirstValueThenChangesOnly) {
    int value = 1;
    std::vector<int> seen;
    // The value is read once on subscribing and then polled as frames run, so a change is seen
    // only if it still stands at the next poll. The 6 is set after Dispose and must not arrive.
    Subscription sub = ObserveEveryValueChanged([&] { return value; }).Subscribe([&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{1}));  // at once
    rt.Step(0.016f);
    value = 2;
    rt.Step(0.016f);
    rt.Step(0.016f);
    value = 3;
    value = 2;  // changed and changed back between two polls: nothing
    rt.Step(0.016f);
    value = 5;
    rt.Step(0.016f);
    sub.Dispose();
    value = 6;
    rt.Step(0.016f);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 5}));
}

TEST_F(RxFrameStreams, EveryValueChangedWithFirstTakesTheCurrentValueOnly) {
    int value = 7, calls = 0;
    // The first value arrives during Subscribe itself, so First is finished before the value turns
    // 8 and the later frame adds no call.
    ObserveEveryValueChanged([&] { return value; }).First().Subscribe([&](int v) {
        EXPECT_EQ(v, 7);
        ++calls;
    });
    value = 8;
    rt.Step(0.016f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace stackshot::test
