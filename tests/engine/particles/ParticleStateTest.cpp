// Playing, stopping, children and the stop action that returns pooled effects.
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/particles/ParticleTestScene.h"

namespace stackshot::test {
using namespace engine;
namespace {

using ParticleState = ParticleScene;

// Burst of 3 particles living 1 s; a single 0.5 s cycle.
ParticleSystem& Effect(ParticleStopAction action) {
    ParticleSystem& ps = ParticleScene::Make();
    ps.burstCount = 3;
    ps.startLifetime = 1;
    ps.duration = 0.5f;
    ps.stopAction = action;
    // Set before the first step, so that step starts the effect without a Play() call.
    ps.playOnAwake = true;
    return ps;
}

TEST_F(ParticleState, StopActionRunsOnceTheLastParticleIsGone) {
    enum How { Finish, Stop, StopAndClear };
    struct Case {
        const char* what;
        ParticleStopAction action;
        How how;
        int countAfterStop;
        std::vector<bool> active;  // after each of the next three frames
    };
    using A = ParticleStopAction;
    // The step before the stop brings the burst to 0.25 s, and three more bring it to its 1 s
    // lifetime, so the object is disabled only in the third frame. A plain stop keeps the
    // particles and hence this timing; a clearing stop leaves nothing to wait for, so the object
    // is inactive by the first frame.
    const Case cases[] = {
        {"finishes, disables", A::Disable, Finish, 3, {true, true, false}},
        {"finishes, stays", A::None, Finish, 3, {true, true, true}},
        {"stopped, lets particles die, disables", A::Disable, Stop, 3, {true, true, false}},
        {"stopped and cleared, disables", A::Disable, StopAndClear, 0, {false, false, false}},
        {"stopped and cleared, stays", A::None, StopAndClear, 0, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystem& ps = Effect(c.action);
        rt.Step(0.25f);
        ASSERT_TRUE(ps.isPlaying());
        ASSERT_TRUE(ps.isEmitting());
        if (c.how == Stop) ps.Stop();
        if (c.how == StopAndClear) ps.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
        EXPECT_EQ(ps.particleCount(), c.countAfterStop);
        std::vector<bool> active;
        for (int i = 0; i < 3; ++i) {
            rt.Step(0.25f);
            active.push_back(ps.gameObject().activeSelf());
        }
        EXPECT_EQ(active, c.active);
        // Holds for the None action too: the system ends its play even where its object stays
        // active.
        EXPECT_FALSE(ps.isPlaying());
        EXPECT_FALSE(ps.isEmitting());
        GameObject::DestroyImmediate(ps.gameObject());
    }
}

TEST_F(ParticleState, PooledEffectReplaysWhenReactivated) {
    ParticleSystem& ps = Effect(ParticleStopAction::Disable);
    // Four steps make 1 s, the particles' whole life, so the effect has finished and disabled
    // itself.
    Steps(4, 0.25f);
    ASSERT_FALSE(ps.gameObject().activeSelf());
    ps.gameObject().SetActive(true);
    // Activating alone emits nothing. The burst comes with the next step, where playOnAwake starts
    // the effect again.
    EXPECT_EQ(ps.particleCount(), 0);
    rt.Step(0.25f);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 3);
    ps.gameObject().SetActive(false);  // deactivating clears, and is no finish
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleState, PlayStartsOnlyWhatIsActiveAndNotPlaying) {
    ParticleSystem& ps = Make();
    ps.looping = true;
    ps.emissionRate = 4;
    rt.Step(0.25f);
    EXPECT_FALSE(ps.isPlaying());  // playOnAwake is off
    ps.Play();
    rt.Step(0.25f);
    ps.Play();  // already playing: time goes on
    rt.Step(0.25f);
    // Two steps since the first Play() make 0.5 s; had the second call restarted the system, this
    // would be 0.25. At 4 a second each step adds one particle.
    EXPECT_FLOAT_EQ(ps.time(), 0.5f);
    EXPECT_EQ(ps.particleCount(), 2);

    ps.Stop();
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_EQ(ps.particleCount(), 2);  // stopping lets them live
    ps.Emit(3);                        // emitting by hand works while stopped
    EXPECT_EQ(ps.particleCount(), 5);
    ps.Clear();
    EXPECT_EQ(ps.particleCount(), 0);

    ps.gameObject().SetActive(false);
    ps.Play();
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleState, WithChildrenReachesEverySystemBelow) {
    ParticleSystem& root = Make("root");
    ParticleSystem& child = Make("child", &root.transform());
    // Has no particle system of its own, so calls from the root must pass through it to reach the
    // grandchild.
    GameObject& plain = GameObject::Create("plain", &child.transform());
    ParticleSystem& grandchild = Make("grandchild", &plain.transform());
    const std::vector<ParticleSystem*> below = {&child, &grandchild};
    for (ParticleSystem* ps : {&root, &child, &grandchild}) ps->burstCount = 1;

    auto playing = [&] {
        std::vector<bool> out;
        for (ParticleSystem* ps : below) out.push_back(ps->isPlaying());
        return out;
    };
    root.Play(false);
    EXPECT_TRUE(root.isPlaying());
    EXPECT_EQ(playing(), (std::vector<bool>{false, false}));
    // The root is already playing, yet the call must still go on to the children, which are not.
    root.Play();
    EXPECT_EQ(playing(), (std::vector<bool>{true, true}));
    rt.Step(0.25f);
    EXPECT_EQ(grandchild.particleCount(), 1);

    root.Stop(false);
    // Passing false stops the root alone, so both systems below keep playing.
    EXPECT_EQ(playing(), (std::vector<bool>{true, true}));
    root.Clear();
    // Clear() takes the children along by default, even though the root itself is already stopped.
    EXPECT_EQ(child.particleCount() + grandchild.particleCount(), 0);
    root.Stop();
    EXPECT_EQ(playing(), (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace stackshot::test
