// Advancing animators and clip players allocates nothing, events and cross-fades
// included. Counted by the test binary's AllocationScope (tests/engine/render).
#include "engine/anim/Animation.h"
#include "engine/anim/AnimatorControllerBuilder.h"
#include "tests/engine/anim/AnimFixture.h"
#include "tests/support/AllocationCounter.h"

namespace stackshot::test {
using namespace engine;
namespace {

// Counts events and stores nothing, unlike the fixture's EventLog, whose vector of strings would
// itself allocate inside the measured loop.
struct Counter : Component, AnimationEventReceiver {
    int calls = 0;
    void OnAnimationEvent(std::string_view) override { ++calls; }
};

using AnimAllocation = AnimFixture;

TEST_F(AnimAllocation, AdvancingAllocatesNothing) {
    // With an ordinary operator new the count would stay 0 whatever the animators did, so the test
    // stops here instead of passing emptily.
    ASSERT_TRUE(AllocationScope::counting()) << "operator new is not the counting one";

    // The animator is handed the address of this controller, so it has to stay a local that
    // outlives the loop.
    const AnimatorController controller = AnimatorControllerBuilder()
                                              .Float("FireRate", 1)
                                              .Trigger("Run")
                                              .Layer("Base")
                                              .State("Idle", 1, true)
                                              .State("Run", 0.8f, true)
                                              .AnyState("Run", "Run", 0.1f)
                                              .Layer("Fire")
                                              .State("Fire", 0.5f, true, "FireRate")
                                              .Event(0.3f, "Ready")
                                              .Event(0.6f, "Fire")
                                              .Build();
    Animator& animator = MakeAnimator(controller);
    Counter& counter = animator.gameObject().AddComponent<Counter>();
    Animation& animation = animator.gameObject().AddComponent<Animation>();
    animation.AddClip("Spin", 1, WrapMode::PingPong);
    animation.Play();

    // Opened only after the controller, components and clip exist, so their setup allocations stay
    // out of the count.
    AllocationScope allocations;
    for (int frame = 0; frame < 200; ++frame) {
        // The fade to Run takes 0.1 s, about 6 frames, and the one back to Idle at frame 50 takes
        // 0.2 s, about 12. Both end long before frame 200, so layer 0 must finish in Idle.
        if (frame == 10) animator.SetTrigger("Run");
        if (frame == 50) animator.CrossFadeInFixedTime("Idle", 0.2f);
        animator.SetFloat("FireRate", 1 + frame % 3);
        // At frame 100 FireRate is 1 + 100 % 3 = 2, so 3 s move the 0.5 s Fire state by 3 * 2 /
        // 0.5 = 12 loops in a single call.
        animator.Advance(frame == 100 ? 3.0f : 1 / 60.0f);  // and one frame over many loops
        animation.Advance(1 / 60.0f);
        (void)animator.GetCurrentAnimatorStateInfo(1).IsName("Fire");
    }
    EXPECT_EQ(allocations.count(), 0);
    // Shows that events really were delivered while counting. FireRate averages 2, so the 199
    // ordinary frames alone cover about 13 loops, each with two events.
    EXPECT_GT(counter.calls, 12);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

}  // namespace
}  // namespace stackshot::test
