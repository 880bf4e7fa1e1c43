/*
 * Covers the component that sets up a tween from plain fields and plays it on a target, or through
 * an apply callback for value kinds. With autoPlay on, a step after the fields are set is enough
 * to start it; otherwise Play does. Its tween is kept after completion so that it can replay, and
 * it follows the component's life: disabling pauses, enabling restarts, destroying kills.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/TweenAnimation.h"
#include "tests/engine/tween/TweenTestScene.h"

namespace stackshot::test {
using namespace engine;
using namespace engine::tween;

namespace {

using TweenAnimationTest = TweenScene;

TEST_F(TweenAnimationTest, AutoPlayUsesFieldsSetAfterAddComponent) {
    GameObject& go = GameObject::Create("a");
    auto& anim = go.AddComponent<TweenAnimation>();  // enabled at once, before the fields below
    anim.kind = TweenAnimation::Kind::LocalMove;
    anim.endValue = {4, 0, 0};
    anim.duration = 0.5f;
    anim.ease = Ease::Linear;
    int completions = 0;
    anim.onComplete.AddListener([&] { ++completions; });
    // AddComponent enables the component while its fields still hold defaults, so the tween has to
    // be built from what they hold at this step. Half of 0.5 s gives 2 of 4.
    rt.Step(0.25f);
    EXPECT_FLOAT_EQ(go.transform().localPosition().x, 2);
    rt.Step(0.25f);
    EXPECT_EQ(go.transform().localPosition(), (Vector3{4, 0, 0}));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(anim.tween().IsComplete());  // kept, to play again
}

TEST_F(TweenAnimationTest, ValueAnimationPlaysOnRequestAndReplaysAfterCompletion) {
    auto& anim = GameObject::Create("fade").AddComponent<TweenAnimation>();
    anim.kind = TweenAnimation::Kind::Fade;
    anim.from = 1;
    anim.endValue = {0, 0, 0};
    anim.duration = 0.5f;
    anim.ease = Ease::Linear;
    anim.autoPlay = false;
    std::vector<float> alpha;
    anim.apply = [&](float a) { alpha.push_back(a); };
    int completions = 0;
    anim.onComplete.AddListener([&] { ++completions; });
    Steps(2, 0.25f);
    EXPECT_TRUE(alpha.empty());
    anim.Play();
    Steps(3, 0.25f);
    // Three frames but two values: the second completes the tween and the third applies nothing.
    // The first Play does not apply the start value 1 by itself, while the replay below does.
    EXPECT_EQ(alpha, (std::vector<float>{0.5f, 0}));
    anim.Play();  // completed: back to the start at once, and again
    Steps(2, 0.25f);
    EXPECT_EQ(alpha, (std::vector<float>{0.5f, 0, 1, 0.5f, 0}));
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenAnimationTest, DisablePausesEnableReplaysAndDestroyKills) {
    GameObject& go = GameObject::Create("a");
    auto& anim = go.AddComponent<TweenAnimation>();
    anim.kind = TweenAnimation::Kind::Scale;
    anim.endValue = {3, 3, 3};
    anim.duration = 1;
    anim.ease = Ease::Linear;
    Steps(2, 0.25f);
    EXPECT_FLOAT_EQ(go.transform().localScale().x, 2);
    go.SetActive(false);
    Steps(2, 0.25f);
    EXPECT_FLOAT_EQ(go.transform().localScale().x, 2);
    go.SetActive(true);  // autoPlay: from its start values again
    // The rewind shows before any step. Resuming instead would have left 2 here and given 2.5
    // after the next frame, not 1.5.
    EXPECT_FLOAT_EQ(go.transform().localScale().x, 1);
    rt.Step(0.25f);
    EXPECT_FLOAT_EQ(go.transform().localScale().x, 1.5f);
    GameObject::DestroyImmediate(go);
    EXPECT_EQ(Active(), 0);
}

TEST_F(TweenAnimationTest, PunchAndRotateKindsOnAnotherTarget) {
    GameObject& holder = GameObject::Create("holder");
    Transform& other = Make("other");
    auto& punch = holder.AddComponent<TweenAnimation>();
    punch.kind = TweenAnimation::Kind::PunchScale;
    punch.target = &other;
    punch.endValue = {0.5f, 0.5f, 0.5f};
    punch.duration = 0.5f;
    auto& turn = holder.AddComponent<TweenAnimation>();
    turn.kind = TweenAnimation::Kind::Rotate;
    turn.target = &other;
    turn.endValue = {0, 90, 0};
    turn.duration = 0.5f;
    rt.Step(0.1f);
    EXPECT_NE(other.localScale(), Vector3::One());
    // With a target set, the component's own transform stays untouched, and two components can
    // drive different properties of one target.
    EXPECT_EQ(holder.transform().localScale(), Vector3::One());
    Steps(4, 0.1f);
    EXPECT_EQ(other.localScale(), Vector3::One());
    EXPECT_EQ(other.rotation(), Quaternion::Euler(0, 90, 0));
}

}  // namespace
}  // namespace stackshot::test
