// Parameters: defaults, values, and one warning per mistake.
#include <functional>

#include "engine/anim/AnimatorControllerBuilder.h"
#include "engine/base/Log.h"
#include "tests/engine/anim/AnimFixture.h"

namespace stackshot::test {
using namespace engine;
namespace {

using AnimatorParameters = AnimFixture;

// Builds a controller with one parameter of each type and a single looping state, whose event no
// receiver in these tests listens for. The tests set and read values through animators made from
// it, then check what resets them: Rebind, and disabling unless told to keep. Mistaken calls are
// counted through a log capture that must exist before the call is made. The record of what was
// already reported belongs to the controller, so the number of warnings depends on which
// controller object the animators share.
AnimatorController Params() {
    return AnimatorControllerBuilder()
        .Float("FireRate", 1.5f)
        .Int("Ammo", 3)
        .Bool("Grounded", true)
        .Trigger("Run")
        .State("Idle", 1, true)
        .Event(0.5f, "Nobody")
        .Build();
}

TEST_F(AnimatorParameters, StartAtDefaultsAndKeepValuesByNameOrHash) {
    const AnimatorController controller = Params();
    Animator& animator = MakeAnimator(controller);
    EXPECT_EQ(animator.GetFloat("FireRate"), 1.5f);
    EXPECT_EQ(animator.GetInteger("Ammo"), 3);
    EXPECT_TRUE(animator.GetBool("Grounded"));
    EXPECT_FALSE(animator.GetBool("Run"));

    // Written by hash and read back by name, then the other way round for Ammo: both keys reach
    // the same value.
    animator.SetFloat(Animator::StringToHash("FireRate"), 4);
    animator.SetInteger("Ammo", 7);
    animator.SetBool("Grounded", false);
    EXPECT_EQ(animator.GetFloat("FireRate"), 4.0f);
    EXPECT_EQ(animator.GetInteger(Animator::StringToHash("Ammo")), 7);
    EXPECT_FALSE(animator.GetBool("Grounded"));

    // Drops the 4 set above and returns to the controller's default of 1.5.
    animator.Rebind();
    EXPECT_EQ(animator.GetFloat("FireRate"), 1.5f);
}

TEST_F(AnimatorParameters, DisablingResetsUnlessAskedToKeep) {
    const AnimatorController controller = Params();
    for (bool keep : {false, true}) {
        Animator& animator = MakeAnimator(controller);
        animator.keepStateOnDisable = keep;
        animator.SetFloat("FireRate", 4);
        animator.SetEnabled(false);
        animator.SetEnabled(true);
        EXPECT_EQ(animator.GetFloat("FireRate"), keep ? 4.0f : 1.5f);
    }
}

TEST_F(AnimatorParameters, EachMistakeWarnsOncePerControllerAndChangesNothing) {
    const AnimatorController controller = Params();
    struct Case {
        const char* expected;
        // The mistaken call. In the last row Advance(1) runs Idle through one whole loop, past the
        // event at 0.5.
        std::function<void(Animator&)> call;
    } cases[] = {
        {"no parameter \"Nope\"", [](Animator& a) { a.SetFloat("Nope", 2); }},
        {"no parameter \"Nope\"", [](Animator& a) { a.GetBool("Nope"); }},
        {"parameter \"Ammo\" is of type int, not float", [](Animator& a) { a.SetFloat("Ammo", 2); }},
        {"parameter \"Run\" is of type trigger, not bool", [](Animator& a) { a.SetBool("Run", true); }},
        {"no state \"Jump\"", [](Animator& a) { a.Play("Jump"); }},
        {"no state \"Jump\"", [](Animator& a) { a.CrossFade("Jump", 0.1f); }},
        {"no layer 3", [](Animator& a) { a.GetCurrentAnimatorStateInfo(3); }},
        {"no receiver for animation event \"Nobody\"", [](Animator& a) { a.Advance(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Two pairs of rows expect the same text, so with a shared record the second of each pair
        // would see no warning.
        const AnimatorController fresh = controller;  // its own record of what was reported
        Animator& first = MakeAnimator(fresh);
        Animator& second = MakeAnimator(fresh);
        LogCapture capture;
        // Three calls, one of them a repeat on the same animator, must give one warning between
        // them.
        for (Animator* a : {&first, &second, &first}) c.call(*a);
        // Stops the test on a wrong count, because the next line may read the first captured line.
        ASSERT_EQ(capture.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(capture.Contains(c.expected)) << capture.Lines()[0].text;
        EXPECT_TRUE(capture.Contains("Animator on \"stickman\""));
        EXPECT_EQ(first.GetInteger("Ammo"), 3);
        EXPECT_TRUE(first.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
        // Both animators go before the controller copy they use leaves scope.
        GameObject::DestroyImmediate(first.gameObject());
        GameObject::DestroyImmediate(second.gameObject());
    }
}

TEST_F(AnimatorParameters, WithoutAControllerWarnsOnceAndReadsZero) {
    Animator& animator = GameObject::Create("bare").AddComponent<Animator>();
    LogCapture capture;
    animator.SetFloat("FireRate", 1);
    // The value set just before is not kept anywhere, so the read gives 0 and not 1.
    EXPECT_EQ(animator.GetFloat("FireRate"), 0.0f);
    animator.Play("Run");
    rt.Step(0.1f);
    // Setting, reading, playing and stepping share this one warning.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).name.empty());
}

}  // namespace
}  // namespace stackshot::test
