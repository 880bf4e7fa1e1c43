/*
 * Tests sequences, which are coroutines run by the engine on behalf of a host component.
 * StartSequence runs one up to its first wait, and after that rt.Step resumes it when the wait is
 * over. The coroutines note their progress and frame number in g_calls, which the tests read with
 * Take. An Alive guard inside a coroutine shows when its frame is destroyed. The cases cover
 * timing, the ways a host or a handle stops a sequence, nesting, errors and the lifetime of
 * captured values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/seq/SequenceScheduler.h"
#include "engine/seq/Sequences.h"

namespace stackshot::test {
using namespace engine;
using namespace engine::seq;

namespace {

using Calls = std::vector<std::string>;
Calls g_calls;
void Note(std::string s) { g_calls.push_back(std::move(s)); }
// Reads the clock of the current Runtime, so it can be called only while a fixture's runtime
// exists.
std::string Frame() { return std::to_string(Runtime::Current().clock().frameCount); }

// Marks the two update phases in the log, which shows where in the frame sequences are resumed.
struct Probe : Component {
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
};

struct Host : Component {};

// Sets a flag when the coroutine frame holding it is destroyed.
struct Alive {
    // Points to a flag in the test, which has to outlive the coroutine.
    bool* destroyed;
    ~Alive() { *destroyed = true; }
};

struct SeqTest : ::testing::Test {
    Runtime rt;
    Host* host = nullptr;
    void SetUp() override {
        g_calls.clear();
        rt.scenes().SetBuildList({"Main"});
        rt.scenes().LoadScene("Main");
        host = &GameObject::Create("host").AddComponent<Host>();
    }
    Calls Take() { return std::exchange(g_calls, {}); }
};

// The name is taken by value so that the coroutine frame holds its own copy. A reference would
// dangle after the first wait, since the caller's temporary string is gone by then.
Sequence Steps(std::string name) {
    Note(name + " start");
    co_await NextFrame();
    Note(name + " f" + Frame());
    co_await NextFrame();
    Note(name + " f" + Frame());
    co_await WaitForEndOfFrame();
    Note(name + " eof" + Frame());
}

TEST_F(SeqTest, RunsAtOnceUntilItsFirstWaitThenOncePerFrameInStartOrder) {
    GameObject::Create("p").AddComponent<Probe>();
    rt.Step(0.016f);
    Take();
    StartSequence(*host, Steps("a"));
    StartSequence(*host, Steps("b"));
    EXPECT_EQ(Take(), (Calls{"a start", "b start"}));
    rt.Step(0.016f);
    // One frame has already passed, so the first resume is in frame 2. Sequences run after Update
    // and before LateUpdate, in the order they were started.
    EXPECT_EQ(Take(), (Calls{"Update", "a f2", "b f2", "Late"}));
    rt.Step(0.016f);
    // The end-of-frame wait begins in frame 3 and is over in the same frame, after LateUpdate.
    EXPECT_EQ(Take(), (Calls{"Update", "a f3", "b f3", "Late", "a eof3", "b eof3"}));
    rt.Step(0.016f);
    EXPECT_EQ(Take(), (Calls{"Update", "Late"}));
    EXPECT_EQ(SequenceScheduler::Of(rt).RunningCount(), 0);
}

struct Starter : Component {
    void Update() override {
        if (Runtime::Current().clock().frameCount == 2) StartSequence(*this, Steps("u"));
    }
};

TEST_F(SeqTest, StartedDuringUpdateWaitsForTheNextFrame) {
    GameObject::Create("s").AddComponent<Starter>();
    rt.Step(0.016f);
    rt.Step(0.016f);
    // Sequences are resumed after Update, yet one started in this frame's Update is not resumed in
    // the same frame. NextFrame really means frame 3.
    EXPECT_EQ(Take(), (Calls{"u start"}));
    rt.Step(0.016f);
    EXPECT_EQ(Take(), (Calls{"u f3"}));
}

Sequence WaitThenNote(float seconds, bool realtime) {
    if (realtime) co_await WaitForSecondsRealtime(seconds);
    else co_await WaitForSeconds(seconds);
    Note("done f" + Frame());
}

TEST_F(SeqTest, WaitForSecondsResumesAtTheFirstFrameItIsDue) {
    struct Case {
        float seconds, dt, timeScale;
        bool realtime;
        int frame;
    };
    // The time each frame adds decides the result: 0.5 s at 0.1 s and scale 0.5 gains 0.05 s per
    // frame, so it takes 10 frames. The realtime wait ignores scale 0 and takes 5. A wait of 0 s
    // still lasts until the next frame.
    for (Case c : {Case{0.5f, 0.1f, 1, false, 5}, Case{0.7f, 0.7f, 1, false, 1}, Case{1.0f, 1.0f / 60, 1, false, 60},
                   Case{0, 0.1f, 1, false, 1}, Case{0.5f, 0.1f, 0.5f, false, 10}, Case{0.5f, 0.1f, 0, true, 5}}) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s at " << c.dt << " scale " << c.timeScale);
        rt.clock().timeScale = c.timeScale;
        // The frame counter runs on from case to case, so the expected frame is relative to the
        // start.
        long base = rt.clock().frameCount;
        StartSequence(*host, WaitThenNote(c.seconds, c.realtime));
        // Stops at the first note. The limit of 80 is above the longest case, 60 frames, and keeps
        // a wait that never ends from hanging the test.
        for (int i = 0; i < 80 && g_calls.empty(); ++i) rt.Step(c.dt);
        EXPECT_EQ(Take(), (Calls{"done f" + std::to_string(base + c.frame)}));
    }
}

TEST_F(SeqTest, EndOfFrameIsThisFramesWhenAwaitedBeforeItElseTheNext) {
    auto loop = []() -> Sequence {
        for (int i = 0; i < 2; ++i) {
            co_await WaitForEndOfFrame();
            Note("eof" + Frame());
        }
    };
    // The lambda itself is handed over, not the result of calling it.
    StartSequence(*host, loop);  // between frames: frame 1's end
    rt.Step(0.016f);
    EXPECT_EQ(Take(), (Calls{"eof1"}));  // and the loop's second wait is frame 2's
    rt.Step(0.016f);
    EXPECT_EQ(Take(), (Calls{"eof2"}));
}

TEST_F(SeqTest, WaitUntilPassesAtOnceOrChecksEachLaterFrame) {
    bool open = true;
    int checks = 0;
    auto gate = [&]() -> Sequence {
        co_await WaitUntil([&] { return open; });
        Note("passed f" + Frame());
        // Closes the gate so that the second wait really has to wait. The first one was already
        // open and passed without suspending, still in frame 0.
        open = false;
        co_await WaitUntil([&] {
            ++checks;
            return open;
        });
        Note("passed f" + Frame());
    };
    StartSequence(*host, gate);
    EXPECT_EQ(Take(), (Calls{"passed f0"}));
    EXPECT_EQ(checks, 1);  // checked once on the way in
    rt.Step(0.016f);
    rt.Step(0.016f);
    // One check on entry and one in each of the two frames. The fourth check, in frame 3, finds
    // the gate open.
    EXPECT_EQ(checks, 3);
    open = true;
    rt.Step(0.016f);
    EXPECT_EQ(Take(), (Calls{"passed f3"}));
}

// Never ends by itself, so the guard can set the flag only when the frame is destroyed from
// outside.
Sequence Forever(bool* destroyed) {
    Alive guard{destroyed};
    for (;;) {
        co_await NextFrame();
        Note("tick");
    }
}

TEST_F(SeqTest, HostDisabledDeactivatedOrDestroyedStopsItsSequences) {
    enum class How { Disable, Deactivate, DeactivateParent, Destroy };
    for (How how : {How::Disable, How::Deactivate, How::DeactivateParent, How::Destroy}) {
        SCOPED_TRACE(static_cast<int>(how));
        auto& parent = GameObject::Create("parent");
        // The host sits below a parent so that it can also be stopped by a change further up the
        // hierarchy.
        auto& h = GameObject::Create("h", &parent.transform()).AddComponent<Host>();
        bool destroyed = false;
        SequenceHandle run = StartSequence(h, Forever(&destroyed));
        rt.Step(0.016f);
        EXPECT_EQ(Take(), (Calls{"tick"}));
        if (how == How::Disable) h.SetEnabled(false);
        if (how == How::Deactivate) h.gameObject().SetActive(false);
        if (how == How::DeactivateParent) parent.SetActive(false);
        if (how == How::Destroy) GameObject::DestroyImmediate(parent);
        EXPECT_TRUE(destroyed);  // destroyed at once, without resuming
        EXPECT_FALSE(IsRunning(run));
        rt.Step(0.016f);
        EXPECT_TRUE(Take().empty());
        // Removes this round's objects before the next one. In the Destroy case the parent is
        // already gone and must not be touched again.
        if (how != How::Destroy) GameObject::DestroyImmediate(parent);
    }
}

TEST_F(SeqTest, DisabledHostRefusesToStartAndReEnabledHostStartsAgain) {
    LogCapture log;
    host->SetEnabled(false);
    // A refused start gives back a handle that tests false and logs one error.
    EXPECT_FALSE(StartSequence(*host, Steps("refused")));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    rt.Step(0.016f);
    EXPECT_TRUE(Take().empty());  // not a step of it ran
    host->SetEnabled(true);
    bool destroyed = false;
    EXPECT_TRUE(IsRunning(StartSequence(*host, Forever(&destroyed))));
    host->SetEnabled(false);  // the host is watched again after its re-enable
    EXPECT_TRUE(destroyed);
}

TEST_F(SeqTest, StopOneOrAllAndStaleHandlesAreHarmless) {
    bool a = false, b = false, c = false;
    SequenceHandle ha = StartSequence(*host, Forever(&a));
    // The handle is dropped, but the sequence keeps running until its host stops it.
    StartSequence(*host, Forever(&b));
    StopSequence(ha);
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
    SequenceHandle hc = StartSequence(*host, Forever(&c));  // may reuse a's slot
    // The stale handle is used again on purpose. Even if c now occupies a's old slot, the handle
    // must not match it.
    StopSequence(ha);
    EXPECT_FALSE(c);
    EXPECT_TRUE(IsRunning(hc));
    rt.Step(0.016f);
    EXPECT_EQ(Take(), (Calls{"tick", "tick"}));  // each once, despite the reuse
    StopAllSequences(*host);
    EXPECT_TRUE(b && c);
}

TEST_F(SeqTest, SequenceThatDisablesItsHostStopsAtItsNextWait) {
    bool destroyed = false;
    bool* flag = &destroyed;
    auto selfStop = [this, flag]() -> Sequence {
        Alive guard{flag};
        co_await NextFrame();
        // The coroutine is running at this moment, so its frame cannot be destroyed under it. It
        // goes on to its next co_await and is destroyed there, which is why "after disable" is
        // noted and "never" is not.
        host->gameObject().SetActive(false);
        Note("after disable");
        co_await NextFrame();
        Note("never");
    };
    StartSequence(*host, selfStop);
    rt.Step(0.016f);
    EXPECT_EQ(Take(), (Calls{"after disable"}));
    EXPECT_TRUE(destroyed);
    // Activating the host again does not bring back a sequence that was stopped.
    host->gameObject().SetActive(true);
    rt.Step(0.016f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(SeqTest, ConditionThatDisablesItsHostEndsItsOwnSequence) {
    bool destroyed = false;
    bool* flag = &destroyed;
    int checks = 0;
    auto waiting = [this, flag, &checks]() -> Sequence {
        Alive guard{flag};
        co_await WaitUntil([this, &checks] {
            // The first check happens inside StartSequence and the second in the next step, so the
            // host is disabled while the scheduler is evaluating the condition.
            if (++checks == 2) host->SetEnabled(false);  // from inside its own condition
            // Returns true in the very check that disables the host. The stop has to win over the
            // fulfilled condition, or "never" would be noted.
            return checks >= 2;
        });
        Note("never");
    };
    StartSequence(*host, waiting);
    rt.Step(0.016f);
    EXPECT_TRUE(destroyed);
    host->SetEnabled(true);
    rt.Step(0.016f);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(checks, 2);
}

Sequence Inner(std::string name, bool* destroyed) {
    Alive guard{destroyed};
    Note(name + " in");
    co_await NextFrame();
    Note(name + " f" + Frame());
    co_await WaitForSeconds(0.1f);
    Note(name + " out f" + Frame());
}

Sequence Outer(bool* innerDestroyed) {
    Note("outer");
    // Awaiting a sequence runs it at once up to its own first wait, so "x in" follows "outer"
    // within the same StartSequence call.
    co_await Inner("x", innerDestroyed);
    Note("outer after f" + Frame());
    co_await NextFrame();
    Note("outer end f" + Frame());
}

TEST_F(SeqTest, NestedSequenceRunsToItsEndBeforeTheOuterGoesOn) {
    bool innerDestroyed = false;
    StartSequence(*host, Outer(&innerDestroyed));
    EXPECT_EQ(Take(), (Calls{"outer", "x in"}));
    rt.Step(0.05f);
    EXPECT_EQ(Take(), (Calls{"x f1"}));
    rt.Step(0.05f);
    // The 0.1 s wait began in frame 1. Frame 2 brings it to 0.05 s and frame 3 to 0.1 s, so
    // nothing happens here.
    EXPECT_TRUE(Take().empty());
    rt.Step(0.05f);
    EXPECT_EQ(Take(), (Calls{"x out f3", "outer after f3"}));  // same frame
    EXPECT_TRUE(innerDestroyed);
    rt.Step(0.05f);
    EXPECT_EQ(Take(), (Calls{"outer end f4"}));
}

TEST_F(SeqTest, StoppingTheOuterDestroysTheNestedToo) {
    bool innerDestroyed = false;
    SequenceHandle h = StartSequence(*host, Outer(&innerDestroyed));
    rt.Step(0.05f);
    // The inner sequence is in its timed wait at this point. Stopping the outer one must destroy
    // both frames, and the two steps after it would otherwise bring "x out".
    StopSequence(h);
    EXPECT_TRUE(innerDestroyed);
    rt.Step(0.05f);
    rt.Step(0.05f);
    EXPECT_EQ(Take(), (Calls{"outer", "x in", "x f1"}));
}

// Finishes without waiting, so control returns to the awaiting sequence straight away.
Sequence Instant(int* ran) {
    ++*ran;
    co_return;
}

// Each nested sequence ends without waiting, so the outer one goes on at once:
// a long run of them must not pile up on the stack (hand-overs from one to the
// other are resumed one after another, never one inside the other).
Sequence ManyInstants(int count, int* ran) {
    for (int i = 0; i < count; ++i) co_await Instant(ran);
    co_await NextFrame();
    Note("after all f" + Frame());
}

TEST_F(SeqTest, NestedSequencesThatEndAtOnceDoNotDeepenTheStack) {
    // Large enough that even a small amount of stack kept per nested sequence would overflow it.
    constexpr int kCount = 500'000;
    int ran = 0;
    StartSequence(*host, ManyInstants(kCount, &ran));
    // The whole run completes inside StartSequence, since none of the nested sequences waits.
    EXPECT_EQ(ran, kCount);
    rt.Step(0.05f);
    EXPECT_EQ(Take(), (Calls{"after all f1"}));
}

// Throws after a wait, so the error appears while the scheduler is resuming the sequence and not
// inside StartSequence.
Sequence Failing() {
    co_await NextFrame();
    throw std::runtime_error("inner failed");
}

TEST_F(SeqTest, ErrorsComeOutOfTheAwaitOrEndTheSequenceWithAnErrorLine) {
    LogCapture log;
    auto catching = []() -> Sequence {
        try {
            co_await Failing();
        } catch (const std::exception& e) {
            Note(std::string("caught ") + e.what());
        }
        // Placed after the handler because C++ does not allow co_await inside a catch block. It
        // also shows that the sequence can wait again after an error.
        co_await NextFrame();
        Note("goes on");
    };
    StartSequence(*host, catching);
    // Nothing awaits this one, so its error has nowhere to go: the sequence ends and the message
    // is logged. The exception must not escape from rt.Step.
    SequenceHandle bare = StartSequence(*host, Failing());
    rt.Step(0.016f);
    EXPECT_EQ(Take(), (Calls{"caught inner failed"}));
    EXPECT_FALSE(IsRunning(bare));
    EXPECT_TRUE(log.Contains("inner failed"));
    rt.Step(0.016f);
    EXPECT_EQ(Take(), (Calls{"goes on"}));
}

TEST_F(SeqTest, LambdaCapturesLiveAsLongAsTheSequence) {
    std::string name = "captured";
    // A lambda coroutine reaches its captures through the closure object, not through its own
    // frame. This closure is a temporary, so StartSequence has to keep it alive until the sequence
    // ends.
    StartSequence(*host, [name]() -> Sequence {
        co_await NextFrame();
        co_await NextFrame();
        Note(name);
    });
    // Changes only the original string. The closure captured a copy, so "captured" is still noted
    // two frames later.
    name.clear();
    rt.Step(0.016f);
    rt.Step(0.016f);
    EXPECT_EQ(Take(), (Calls{"captured"}));
}

}  // namespace
}  // namespace stackshot::test
