// The props' clip player: named clips, one at a time, wrap modes.
#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "tests/engine/anim/AnimFixture.h"

namespace stackshot::test {
using namespace engine;
namespace {

using AnimationPlayer = AnimFixture;

TEST_F(AnimationPlayer, WrapModesAtTheEndOfTheClip) {
    // The last two columns differ on purpose: normalized keeps counting past the end while sample
    // is the place within the clip. At 1.25 loops Loop samples 0.25, and PingPong is on its way
    // back at 2 - 1.25 = 0.75. Once rewinds to 0, and ClampForever holds at 1 without ever
    // counting as finished.
    struct Case {
        const char* name;
        WrapMode mode;
        bool playing, finished;
        float normalized, sample;
    } cases[] = {
        // After 1.25 s of a 1 s clip.
        {"once", WrapMode::Once, false, true, 0, 0},
        {"loop", WrapMode::Loop, true, false, 1.25f, 0.25f},
        {"ping-pong", WrapMode::PingPong, true, false, 1.25f, 0.75f},
        {"clamp forever", WrapMode::ClampForever, true, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animation& animation = GameObject::Create("prop").AddComponent<Animation>();
        animation.AddClip("Shake", 1, c.mode);
        int finishedCalls = 0;
        animation.onFinished.AddListener([&finishedCalls] { ++finishedCalls; });
        for (int i = 0; i < 5; ++i) rt.Step(0.25f);  // plays automatically from the first frame
        EXPECT_EQ(animation.isPlaying(), c.playing);
        EXPECT_EQ(animation.IsPlaying("Shake"), c.playing);
        EXPECT_EQ(animation.finished(), c.finished);
        // Only Once raises the event, and a single time; Loop and PingPong have passed the end of
        // the clip too but stay silent.
        EXPECT_EQ(finishedCalls, c.finished ? 1 : 0);
        EXPECT_FLOAT_EQ(animation.normalizedTime(), c.normalized);
        EXPECT_FLOAT_EQ(animation.samplePosition(), c.sample);
        // Removes the prop before finishedCalls, which its listener holds by reference, goes out
        // of scope, and keeps it out of the next case's steps.
        GameObject::DestroyImmediate(animation.gameObject());
    }
}

TEST_F(AnimationPlayer, PlaysByNameKeepsATimeAlreadyRunningAndStopRewinds) {
    Animation& animation = GameObject::Create("coin").AddComponent<Animation>();
    // Without this the step below would start a clip by itself, as in the test above.
    animation.playAutomatically = false;
    animation.AddClip("Spin", 2, WrapMode::Loop);
    animation.AddClip("Hit", 0.5f);
    rt.Step(0.5f);
    EXPECT_FALSE(animation.isPlaying());

    ASSERT_TRUE(animation.Play("Spin"));
    rt.Step(0.5f);
    // A second Play of the running clip succeeds but does not restart it: the time stays at 0.5 s,
    // a quarter of the 2 s clip.
    EXPECT_TRUE(animation.Play("Spin"));
    EXPECT_FLOAT_EQ(animation.time(), 0.5f);
    EXPECT_FLOAT_EQ(animation.normalizedTime(), 0.25f);

    ASSERT_TRUE(animation.Play("Hit"));  // one clip at a time
    EXPECT_FALSE(animation.IsPlaying("Spin"));
    EXPECT_EQ(animation.time(), 0.0f);
    // Takes Hit halfway through its 0.5 s, so that Stop has a running clip and a time other than 0
    // to rewind.
    rt.Step(0.25f);
    animation.Stop();
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_EQ(animation.time(), 0.0f);

    LogCapture capture;
    // An unknown name makes Play return false rather than throw, and repeating the same wrong name
    // adds no second warning.
    EXPECT_FALSE(animation.Play("Spinn"));
    EXPECT_FALSE(animation.Play("Spinn"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_THROW(animation.AddClip("Bad", 0), std::invalid_argument);
}

}  // namespace
}  // namespace stackshot::test
