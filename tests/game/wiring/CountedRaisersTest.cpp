// The raisers that act on counted channel raises: when they act, what they pick,
// and how a one-time raiser ends.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/channels/EventChannel.h"
#include "engine/runtime/Runtime.h"
#include "engine/base/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/wiring/FrameworkRandom.h"
#include "game/wiring/RandomGameEventProxy.h"
#include "game/wiring/RandomTextEventRaiser.h"

namespace stackshot::test {
using namespace stackshot::framework;
namespace {

// Drives raisers that listen to one channel and act on its raises after a set count. Each test
// creates its object inactive, fills in the raiser's fields, activates it, then raises the channel
// and steps the runtime to let delays and destruction take place. The channel is shared within a
// test, so its listener count shows whether a finished raiser has unsubscribed.
struct FrameworkCountedRaisers : ::testing::Test {
    engine::VoidEventChannel channel;  // an asset: it outlives the scene
    engine::Runtime rt;

    FrameworkCountedRaisers() {
        rt.scenes().SetBuildList({"Main"});
        rt.scenes().LoadScene("Main");
        // A fixed seed makes the random picks the same on each run, so the bounds on how often
        // each callback runs cannot fail by chance.
        SeedRandom(20240611);
    }
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses no
        // frame: 0.1 s gives 6 frames and 0.15 s gives 9.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) rt.Step(1.0f / 60.0f);
    }
};

TEST_F(FrameworkCountedRaisers, TheProxyActsFromTheCountedRaiseOnAfterItsDelay) {
    struct Case {
        bool raiseOnce;
        std::array<int, 5> callsAfterRaise;  // calls made after each of five raises
    };
    for (const Case c : {Case{false, {0, 0, 1, 2, 3}}, Case{true, {0, 0, 1, 1, 1}}}) {
        SCOPED_TRACE(c.raiseOnce ? "raiseOnce" : "every time");
        auto& go = engine::GameObject::Create("Proxy", nullptr, false);
        // Tells later whether the object still exists; the plain reference cannot.
        engine::Ref<engine::GameObject> object(&go);
        auto& proxy = go.AddComponent<RandomGameEventProxy>();
        int calls = 0;
        proxy.gameEvent = &channel;
        proxy.eventRepeatCount = 3;
        proxy.raiseOnce = c.raiseOnce;
        proxy.delay = 0.2f;
        proxy.onGameEventTriggered = {[&calls] { ++calls; }};
        go.SetActive(true);
        for (int raise = 0; raise < 5; ++raise) {
            channel.Raise();
            Seconds(0.1f);
            // 0.1 s after a raise its call is still waiting, so the count is that of the raise
            // before. For the fourth raise without raiseOnce it is 1 here and 2 at 0.25 s, past
            // the 0.2 s delay.
            EXPECT_EQ(calls, raise == 0 ? 0 : c.callsAfterRaise[raise - 1]) << "before the delay, raise " << raise + 1;
            Seconds(0.15f);
            EXPECT_EQ(calls, c.callsAfterRaise[raise]) << "raise " << raise + 1;
        }
        EXPECT_EQ(static_cast<bool>(object), !c.raiseOnce);
        // With raiseOnce the object is already gone and go must not be used. Otherwise it has to
        // go now, because its callback refers to this pass's calls and the next case raises the
        // same channel.
        if (object) engine::GameObject::Destroy(go);
        Seconds(0.1f);
        EXPECT_EQ(channel.ListenerCount(), 0u);
    }
}

TEST_F(FrameworkCountedRaisers, TheProxyRunsExactlyOneCallbackPerActionEachEquallyOften) {
    auto& go = engine::GameObject::Create("Proxy", nullptr, false);
    auto& proxy = go.AddComponent<RandomGameEventProxy>();
    std::array<int, 3> runs{};
    proxy.gameEvent = &channel;
    proxy.onGameEventTriggered = {[&] { ++runs[0]; }, [&] { ++runs[1]; }, [&] { ++runs[2]; }};
    go.SetActive(true);
    constexpr int kActions = 3000;
    for (int i = 0; i < kActions; ++i) {
        channel.Raise();
        rt.Step(1.0f / 60.0f);
        // The repeat count and delay keep their defaults, with which each raise must lead to one
        // callback by the end of the next frame.
        ASSERT_EQ(runs[0] + runs[1] + runs[2], i + 1);
    }
    for (int n : runs) {
        // An even pick gives 1000 runs each with a standard deviation of about 26, so the bounds
        // lie nearly four deviations away.
        EXPECT_GT(n, 900);
        EXPECT_LT(n, 1100);
    }
}

TEST_F(FrameworkCountedRaisers, TheTextRaiserWritesOneOfItsTextsIntoEveryLabelItHas) {
    auto& go = engine::GameObject::Create("Texts", nullptr, false);
    engine::Ref<engine::GameObject> object(&go);
    auto& raiser = go.AddComponent<RandomTextEventRaiser>();
    auto& world = go.AddComponent<engine::TextMesh>();
    auto& screen = go.AddComponent<engine::Text>();
    raiser.gameEvent = &channel;
    raiser.randomTexts = {"Nice!", "Great!", "Awesome!"};
    raiser.richText = &world;
    raiser.text = &screen;
    raiser.raiseOnce = true;
    go.SetActive(true);
    channel.Raise();
    // No frame has run since the raise: the text is written, and the listener removed, within
    // Raise itself. The object goes in the next frame.
    EXPECT_TRUE(world.text == "Nice!" || world.text == "Great!" || world.text == "Awesome!") << world.text;
    EXPECT_EQ(screen.text, world.text);
    EXPECT_EQ(channel.ListenerCount(), 0u);
    rt.Step(1.0f / 60.0f);
    EXPECT_FALSE(object);
}

TEST_F(FrameworkCountedRaisers, TheTextRaiserWithoutTextsReportsAndKeepsItsLabel) {
    engine::LogCapture log;
    auto& go = engine::GameObject::Create("Texts", nullptr, false);
    auto& raiser = go.AddComponent<RandomTextEventRaiser>();
    auto& screen = go.AddComponent<engine::Text>("before");
    raiser.gameEvent = &channel;
    raiser.text = &screen;
    go.SetActive(true);
    channel.Raise();
    EXPECT_EQ(screen.text, "before");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace stackshot::test
