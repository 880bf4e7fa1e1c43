// Cross-fades by code and any-state transitions on triggers.
#include "engine/anim/AnimatorControllerBuilder.h"
#include "tests/engine/anim/AnimFixture.h"

namespace stackshot::test {
using namespace engine;
namespace {

using AnimatorCrossFade = AnimFixture;

// Two states on layer 0, with no Layer call. Run has an any-state transition of 0.2 s that may not
// lead to itself, while Jump is a trigger without a transition. Callers must keep the result in a
// local, because MakeAnimator passes on its address.
AnimatorController Locomotion() {
    return AnimatorControllerBuilder()
        .Trigger("Run")
        .Trigger("Jump")
        .State("Idle", 1, true)
        .State("Run", 0.8f, true)
        .AnyState("Run", "Run", 0.2f, false)
        .Build();
}

TEST_F(AnimatorCrossFade, FadesOverItsDurationThenTheTargetIsCurrent) {
    const AnimatorController controller = Locomotion();
    // The duration is what the call receives, expectSeconds what the transition must report. Idle
    // lasts 1 s, so a normalised 0.25 is also 0.25 s.
    struct Case {
        bool fixed;
        float duration;
        float expectSeconds;
    } cases[] = {{true, 0.2f, 0.2f}, {false, 0.25f, 0.25f}};  // normalised: a fraction of Idle's 1 s
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixed ? "in fixed time" : "normalised");
        Animator& animator = MakeAnimator(controller);
        // Brings Idle to 0.5 first, so that its time can be told apart from the target's, which
        // starts at 0.
        rt.Step(0.5f);
        if (c.fixed) animator.CrossFadeInFixedTime("Run", c.duration);
        else animator.CrossFade("Run", c.duration);
        ASSERT_TRUE(animator.IsInTransition(0));
        EXPECT_FLOAT_EQ(animator.GetAnimatorTransitionInfo(0).duration, c.expectSeconds);

        // Half the fade: Idle is still the current state and Run the next one. In the fixed case
        // Run is at 0.1 / 0.8 = 0.125 and Idle at 0.5 + 0.1 = 0.6.
        rt.Step(c.expectSeconds / 2);
        EXPECT_TRUE(animator.IsInTransition(0));
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
        EXPECT_NEAR(animator.GetAnimatorTransitionInfo(0).normalizedTime, 0.5f, 1e-5f);
        // The target runs from 0 while the source keeps going.
        EXPECT_NEAR(animator.GetNextAnimatorStateInfo(0).normalizedTime, c.expectSeconds / 2 / 0.8f, 1e-5f);
        EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f + c.expectSeconds / 2, 1e-5f);

        rt.Step(c.expectSeconds / 2);
        EXPECT_FALSE(animator.IsInTransition(0));
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Run"));
        // Run keeps the time it gathered during the fade when it takes over: 0.2 / 0.8 = 0.25 in
        // the fixed case, 0.25 / 0.8 = 0.3125 in the normalised one.
        EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, c.expectSeconds / 0.8f, 1e-5f);
        // Outside a transition the next state's info is an empty one, so its name can be read
        // without asking IsInTransition first.
        EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).name.empty());
        GameObject::DestroyImmediate(animator.gameObject());
    }
}

TEST_F(AnimatorCrossFade, ToTheStateAlreadyPlayingOnlyWithAnExplicitOffset) {
    const AnimatorController controller = Locomotion();
    Animator& animator = MakeAnimator(controller);
    rt.Step(0.5f);
    // Without an offset, a fade to the current state does nothing.
    animator.CrossFadeInFixedTime("Idle", 0.2f);
    EXPECT_FALSE(animator.IsInTransition(0));
    animator.CrossFadeInFixedTime("Idle", 0.2f, 0, 0.0f);  // restarts it, fading from itself
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Idle"));
    // Current and next are now the same state with separate times: the next one begins at 0
    // although Idle had already run for 0.5 s.
    EXPECT_FLOAT_EQ(animator.GetNextAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorCrossFade, PlayCancelsAFade) {
    const AnimatorController controller = Locomotion();
    Animator& animator = MakeAnimator(controller);
    animator.CrossFadeInFixedTime("Run", 0.2f);
    // Half of the 0.2 s fade, so Play meets a transition still under way, with Run at 0.1 / 0.8 =
    // 0.125.
    rt.Step(0.1f);
    animator.Play("Run");  // keeps the time the target already has
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f / 0.8f, 1e-5f);
}

TEST_F(AnimatorCrossFade, TriggerStartsItsTransitionAndIsConsumed) {
    const AnimatorController controller = Locomotion();
    Animator& animator = MakeAnimator(controller);
    animator.SetTrigger("Run");
    animator.SetTrigger("Jump");  // no transition listens: it stays set
    // Setting a trigger only records it; it can be read with GetBool until a step acts on it.
    EXPECT_TRUE(animator.GetBool("Run"));
    rt.Step(0.1f);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Run"));
    // Consumed when the transition starts, not when it ends: the fade is only halfway here.
    EXPECT_FALSE(animator.GetBool("Run"));
    EXPECT_TRUE(animator.GetBool("Jump"));
    // Completes the 0.2 s fade, which shows that the step that took the trigger also advanced the
    // fade by its own 0.1 s.
    rt.Step(0.1f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Run"));

    // Already running and no transition to self: ignored, the trigger waits.
    animator.SetTrigger("Run");
    rt.Step(0.1f);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetBool("Run"));
    // A trigger that no transition takes has to be cleared by hand, since steps leave it set.
    animator.ResetTrigger("Run");
    EXPECT_FALSE(animator.GetBool("Run"));
}

}  // namespace
}  // namespace stackshot::test
