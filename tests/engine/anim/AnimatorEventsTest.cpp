// Clip events: the firing rule, which states fire, and receivers changing course.
#include "engine/anim/AnimatorControllerBuilder.h"
#include "engine/base/Log.h"
#include "tests/engine/anim/AnimFixture.h"

namespace stackshot::test {
using namespace engine;
namespace {

using AnimatorEvents = AnimFixture;
using Calls = std::vector<std::string>;

// Steps animators through chosen frame lengths and compares the event names their receivers heard,
// in order. Clips hold events at known times, so the expected list follows from where the clip's
// time starts and ends. Receivers sit on the animator's own object; some just record, others
// switch state, rebind, destroy the object or throw while an event is being delivered. A
// controller is built before its animators and outlives the steps taken with it.
TEST_F(AnimatorEvents, FireOncePerLoopInTimeOrder) {
    // B is added before A and End before Begin, so the expected lists hold only if events are
    // ordered by time and not by when they were added.
    const AnimatorController controller = AnimatorControllerBuilder()
                                              .State("Fire", 1, true)
                                              .Event(0.75f, "B")
                                              .Event(0.25f, "A")
                                              .State("Tick", 1, true)
                                              .Event(0, "Tick")
                                              .State("Once", 1)
                                              .Event(1, "End")
                                              .Event(0, "Begin")
                                              .Build();
    struct Case {
        const char* name;
        const char* state;
        float start;
        float speed;
        std::vector<float> frames;
        // Clips last 1 s. A frame's end counts and its start does not, except where Play began.
        // Five frames of 0.25 end at 0.25, 0.5, 0.75, 1.0 and 1.25, giving A, B, A with nothing
        // heard twice. Once reaches 0.6, then 1 by clamping, then stays there, so End comes once.
        Calls expected;
    } cases[] = {
        {"one frame over three loops", "Fire", 0, 1, {3.0f}, {"A", "B", "A", "B", "A", "B"}},
        {"two and a half loops", "Fire", 0, 1, {2.5f}, {"A", "B", "A", "B", "A"}},
        {"frames landing on events", "Fire", 0, 1, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, {"A", "B", "A"}},
        {"started exactly at an event", "Fire", 0.25f, 1, {0.1f}, {"A"}},
        {"started just past an event", "Fire", 0.3f, 1, {0.1f}, {}},
        {"event at 0 on loop boundaries", "Tick", 0, 1, {0.5f, 0.5f, 0.5f, 0.5f}, {"Tick", "Tick", "Tick"}},
        {"clamped end fires once", "Once", 0, 1, {0.6f, 0.6f, 0.6f}, {"Begin", "End"}},
        {"backwards", "Fire", 1, -1, {0.5f, 0.5f}, {"B", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator& animator = MakeAnimator(controller);
        EventLog& log = LogOf(animator);
        animator.speed = c.speed;
        animator.Play(c.state, 0, c.start);
        for (float frame : c.frames) rt.Step(frame);
        EXPECT_EQ(log.calls, c.expected);
        // One controller serves the whole table, so the next row needs a new animator and an empty
        // log.
        GameObject::DestroyImmediate(animator.gameObject());
    }
}

TEST_F(AnimatorEvents, BothStatesOfACrossFadeFireAndEveryReceiverHearsThem) {
    const AnimatorController controller = AnimatorControllerBuilder()
                                              .State("Idle", 1, true)
                                              .Event(0.5f, "IdleStep")
                                              .State("Run", 0.8f, true)
                                              .Event(0.1f, "RunStep")
                                              .Build();
    Animator& animator = MakeAnimator(controller);
    EventLog& first = LogOf(animator);
    EventLog& second = LogOf(animator);
    // The fade lasts 1 s and the frame 0.6 s, so both states are still playing when Idle passes
    // 0.5 and Run passes 0.1.
    animator.CrossFadeInFixedTime("Run", 1);
    rt.Step(0.6f);
    // RunStep sits earlier in its clip but is heard second: the state being left delivers first,
    // with no merging by time.
    EXPECT_EQ(first.calls, (Calls{"IdleStep", "RunStep"}));
    EXPECT_EQ(second.calls, first.calls);
}

TEST_F(AnimatorEvents, LayerOfWeightZeroAdvancesSilently) {
    const AnimatorController controller = AnimatorControllerBuilder()
                                              .Layer("Base")
                                              .State("Idle", 1, true)
                                              .Layer("Fire", 0)
                                              .State("Fire", 1, true)
                                              .Event(0.5f, "Fire")
                                              .Build();
    Animator& animator = MakeAnimator(controller);
    EventLog& log = LogOf(animator);
    rt.Step(0.75f);
    EXPECT_TRUE(log.calls.empty());
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(1).normalizedTime, 0.75f);
    animator.SetLayerWeight(1, 1);
    rt.Step(0.75f);
    // This frame runs from 0.75 to 1.5 and ends on the second loop's event. The one passed at
    // weight 0 is not delivered late, so there is a single Fire.
    EXPECT_EQ(log.calls, Calls{"Fire"});
}

// Records what it hears and, on A, calls Play from inside the delivery. It has to sit on the same
// object as the Animator.
struct Switcher : Component, AnimationEventReceiver {
    std::vector<std::string> calls;
    void OnAnimationEvent(std::string_view function) override {
        calls.emplace_back(function);
        if (function == "A") gameObject().GetComponent<Animator>()->Play("Other");
    }
};

TEST_F(AnimatorEvents, ReceiverThatChangesStateDropsTheRestOfTheFrame) {
    const AnimatorController controller = AnimatorControllerBuilder()
                                              .State("Fire", 1, true)
                                              .Event(0.25f, "A")
                                              .Event(0.75f, "B")
                                              .State("Other", 1, true)
                                              .Event(0, "Start")
                                              .Build();
    Animator& animator = MakeAnimator(controller);
    Switcher& switcher = animator.gameObject().AddComponent<Switcher>();
    rt.Step(1.0f);  // A switches before B
    // The frame covers both 0.25 and 0.75, but B is dropped with the state that held it. Start is
    // missing too: the new state fires nothing in the frame that switched to it.
    EXPECT_EQ(switcher.calls, (Calls{"A"}));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Other"));
    rt.Step(0.1f);  // the new state starts from 0 with the next frame
    EXPECT_EQ(switcher.calls, (Calls{"A", "Start"}));
}

// A receiver on the base layer that ends the object or rebinds its animator: the
// layers above hear nothing more this frame (and nothing touches a destroyed object).
TEST_F(AnimatorEvents, ReceiverThatEndsOrRebindsStopsTheLayersAbove) {
    const AnimatorController controller = AnimatorControllerBuilder()
                                              .Layer("Base")
                                              .State("Run", 1, true)
                                              .Event(0.5f, "Step")
                                              .Layer("Fire", 1)
                                              .State("Fire", 1, true)
                                              .Event(0.5f, "Fire")
                                              .Build();
    struct Ender : Component, AnimationEventReceiver {
        bool destroy = false;
        // Points to a list owned by the test, since the component may be gone when the list is
        // compared.
        Calls* heard = nullptr;
        void OnAnimationEvent(std::string_view function) override {
            // Has to come first: once the object is destroyed below, this component's members can
            // no longer be used.
            heard->emplace_back(function);
            if (function != "Step") return;
            if (destroy) GameObject::DestroyImmediate(gameObject());
            else gameObject().GetComponent<Animator>()->Rebind();
        }
    };
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "rebound");
        Animator& animator = MakeAnimator(controller);
        Ender& ender = animator.gameObject().AddComponent<Ender>();
        Calls heard;
        ender.destroy = destroy;
        ender.heard = &heard;
        rt.Step(0.6f);
        EXPECT_EQ(heard, Calls{"Step"});
        // The object went during the step, so the animator and ender references must not be used
        // from here on.
        if (destroy) continue;
        // Rebind put the upper layer back to 0, and the rest of the 0.6 s frame did not move it
        // on.
        EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(1).normalizedTime, 0.0f);
        ender.heard = nullptr;
        GameObject::DestroyImmediate(animator.gameObject());
    }
}

TEST_F(AnimatorEvents, ThrowingReceiverIsLoggedAndOthersStillHear) {
    struct Thrower : Component, AnimationEventReceiver {
        void OnAnimationEvent(std::string_view) override { throw std::runtime_error("boom"); }
    };
    const AnimatorController controller = AnimatorControllerBuilder().State("Fire", 1, true).Event(0.5f, "Fire").Build();
    Animator& animator = MakeAnimator(controller);
    // Added ahead of the log, so that delivery in the order of adding meets the exception before
    // the log's turn.
    animator.gameObject().AddComponent<Thrower>();
    EventLog& log = LogOf(animator);
    LogCapture capture;
    rt.Step(0.6f);
    EXPECT_EQ(log.calls, Calls{"Fire"});
    EXPECT_TRUE(capture.Contains("boom"));
}

}  // namespace
}  // namespace stackshot::test
