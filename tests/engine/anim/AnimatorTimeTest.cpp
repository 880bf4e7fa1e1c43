// How time moves a state: speeds, loops, Play at a time.
#include "engine/anim/AnimatorControllerBuilder.h"
#include "tests/engine/anim/AnimFixture.h"

namespace stackshot::test {
using namespace engine;
namespace {

using AnimatorTime = AnimFixture;

// Steps animators by known frame lengths and checks the normalized time, in loops of the clip,
// that their states reach. A frame's seconds are multiplied by the animator's speed, the state's
// speed and the state's parameter if it has one, then divided by the clip's length. Looping states
// go on counting past 1 and below 0, while others stop at 1. Play sets the time directly, and its
// effect can be read before the next step.
TEST_F(AnimatorTime, SpeedMultipliesAnimatorStateAndParameter) {
    struct Case {
        // Expected is the frame times the three factors over 0.5 s. For rate 0.5 and animator
        // speed 2 that is 0.25 * 0.5 * 2 * 1 / 0.5 = 0.5. The negative row gives -0.2, which is
        // not wrapped into 0 to 1.
        float fireRate, animatorSpeed, stateSpeed, frame, expected;
    } cases[] = {
        {1, 1, 1, 0.25f, 0.5f},     // 0.5 s clip: half a loop
        {2, 1, 1, 0.25f, 1.0f},     // twice the rate
        {0.5f, 2, 1, 0.25f, 0.5f},  // animator speed and parameter combine
        {1, 1, 3, 0.1f, 0.6f},      // the state's own speed
        {0, 1, 1, 0.25f, 0.0f},     // rate 0 holds
        {-1, 1, 1, 0.1f, -0.2f},    // negative rate runs a looping state backwards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rate " << c.fireRate << " speed " << c.animatorSpeed << " state speed "
                                        << c.stateSpeed);
        // Built anew for each row because the state's own speed is part of the controller, unlike
        // the parameter and the animator's speed, which are set on the animator.
        const AnimatorController controller = AnimatorControllerBuilder()
                                                  .Float("FireRate", 1)
                                                  .Layer("Base")
                                                  .State("Fire", 0.5f, true, "FireRate")
                                                  .Speed(c.stateSpeed)
                                                  .Layer("Legs")
                                                  .State("Run", 0.5f, true)
                                                  .Build();
        Animator& animator = MakeAnimator(controller);
        animator.SetFloat("FireRate", c.fireRate);
        animator.speed = c.animatorSpeed;
        rt.Step(c.frame);
        const AnimatorStateInfo fire = animator.GetCurrentAnimatorStateInfo(0);
        EXPECT_NEAR(fire.normalizedTime, c.expected, 1e-5f);
        // The info reports the parameter's value and the state's own speed separately, and the
        // animator's speed is in neither.
        EXPECT_EQ(fire.speedMultiplier, c.fireRate);
        EXPECT_EQ(fire.speed, c.stateSpeed);
        // A state without the parameter only follows the animator's speed.
        EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(1).normalizedTime, c.frame * c.animatorSpeed / 0.5f, 1e-5f);
        GameObject::DestroyImmediate(animator.gameObject());  // before its controller goes
    }
}

TEST_F(AnimatorTime, NormalizedTimeCountsLoopsAndClampsOtherwise) {
    struct Case {
        bool loop;
        int frames;
        // Nine frames of 0.25 s make 2.25: two full loops and a quarter of the third. Without
        // looping the same nine frames stop at 1. Since 0.25 is exact in binary, the sums carry no
        // rounding.
        float expected;
    } cases[] = {{true, 3, 0.75f}, {true, 9, 2.25f}, {true, 12, 3.0f}, {false, 3, 0.75f}, {false, 9, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.loop ? "looping, " : "once, ") << c.frames << " frames");
        const AnimatorController controller = AnimatorControllerBuilder().State("Run", 1, c.loop).Build();
        Animator& animator = MakeAnimator(controller);
        for (int i = 0; i < c.frames; ++i) rt.Step(0.25f);
        const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
        EXPECT_FLOAT_EQ(info.normalizedTime, c.expected);
        EXPECT_EQ(info.loop, c.loop);
        EXPECT_EQ(info.length, 1.0f);
        GameObject::DestroyImmediate(animator.gameObject());
    }
}

TEST_F(AnimatorTime, PlayStartsAtTheGivenTimeOrKeepsThePlayingOne) {
    const AnimatorController controller = AnimatorControllerBuilder()
                                              .Layer("Base")
                                              .State("Idle", 1, true)
                                              .State("Run", 1, true)
                                              .State("Die", 1)
                                              .Layer("Fire")
                                              .State("Shoot", 1, true)
                                              .Build();
    Animator& animator = MakeAnimator(controller);
    // The rows run in order on one animator, so a row starts from what the one before left. Layer
    // is what Play is given, and expectLayer is where the state must turn up, which differs when
    // Play searches with -1.
    struct Step {
        const char* state;
        int layer;
        float time;
        int expectLayer;
        const char* expectState;
        float expectTime;
    } steps[] = {
        {"Run", 0, 0.25f, 0, "Run", 0.25f},                 // at a time
        {"Run", 0, Animator::kKeepTime, 0, "Run", 0.35f},   // already playing: keeps its time (after 0.1 s)
        {"Idle", 0, Animator::kKeepTime, 0, "Idle", 0.0f},  // another state: from 0
        {"Base.Run", 0, 2.5f, 0, "Run", 2.5f},              // full path; a looping state may start loops in
        {"Die", -1, 1.5f, 0, "Die", 1.0f},                  // layer -1 finds it; clamped
        {"Shoot", -1, 0.5f, 1, "Shoot", 0.5f},              // found on the second layer
    };
    rt.Step(0.0f);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.state);
        animator.Play(s.state, s.layer, s.time);
        // Read with no step in between, so the state and its time must change within Play itself.
        const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(s.expectLayer);
        EXPECT_TRUE(info.IsName(s.expectState));
        EXPECT_NEAR(info.normalizedTime, s.expectTime, 1e-6f);
        // Moves time on after the check. This takes Run from 0.25 to 0.35, the time the second row
        // then expects to be kept.
        rt.Step(0.1f);
    }
    // The last row played Shoot on the second layer, which left Die in place on the base layer.
    EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo(0).IsName("Run"));
    // IsName takes the path with the layer's name as well as the bare state name used above.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Base.Die"));
}

}  // namespace
}  // namespace stackshot::test
