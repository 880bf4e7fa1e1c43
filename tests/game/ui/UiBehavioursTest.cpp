/*
 * Tests small UI components on objects that each test builds for itself: button clicks, pop
 * animations, safe-area anchors and a delayed callback. Time moves only through Frames, and one
 * frame is 0.125 s, which the expected scales and firing times are worked out from. Clicks and
 * releases are counted by listeners in the fixture, and haptics are read from a recorder, so a
 * test that runs several cases clears both between them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "game/feedback/HapticManager.h"
#include "game/behaviours/KeyframeCurve.h"
#include "game/behaviours/AnimationPopup.h"
#include "game/ui/ButtonClick.h"
#include "game/ui/SafeArea.h"
#include "game/behaviours/StartAfter.h"
#include "tests/game/behaviours/BehaviourFixture.h"

namespace stackshot::test {
namespace {

using engine::GameObject;
using engine::Vector3;

struct UiBehavioursTest : test::BehaviourFixture {
    int clicks = 0;
    int releases = 0;
    int fired = 0;

    // Made in the constructor, so the haptic manager exists before a test adds its first button.
    UiBehavioursTest() { GameObject::Create("Haptics").AddComponent<HapticManager>(); }

    // A button under its own canvas; returns the canvas object.
    GameObject& Button(bool singleClick, bool callOnHold) {
        auto& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& go = GameObject::Create("Button", &canvas.transform());
        go.AddComponent<engine::UIRect>();  // 100 x 100 at the screen's centre
        go.AddComponent<engine::Image>();
        auto& button = go.AddComponent<ButtonClick>();
        button.singleClick = singleClick;
        button.callOnHold = callOnHold;
        button.onClick.AddListener([this] { ++clicks; });
        button.onRelease.AddListener([this] { ++releases; });
        return canvas;
    }
    // Press and release get a frame each, so the button sees them as two separate steps.
    void Tap(engine::Vector2 at) {
        auto& input = rt.Service<engine::Input>();
        input.PointerDown(at);
        Frames(1);
        input.PointerUp();
        Frames(1);
    }
    int MediumHaptics() const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& r : haptics->records()) n += r.kind == engine::HapticKind::MediumImpact;
        return n;
    }
};

TEST_F(UiBehavioursTest, ButtonClickRunsItsFunctionOnClickOrOnPressWithAMediumHaptic) {
    struct Case {
        const char* name;
        bool singleClick, callOnHold;
        bool onElement;
        int clicksAfterTwoTaps, releasesAfterTwoTaps;
    };
    const engine::Vector2 centre = engine::Screen::size() * 0.5f;
    const Case cases[] = {
        {"every click", false, false, true, 2, 2},
        {"first click only", true, false, true, 1, 2},
        {"on press", false, true, true, 2, 2},
        {"beside the element", false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = releases = 0;
        haptics->Clear();
        GameObject& canvas = Button(c.singleClick, c.callOnHold);
        const engine::Vector2 at = c.onElement ? centre : engine::Vector2{10, 10};
        Tap(at);
        Tap(at);
        EXPECT_EQ(clicks, c.clicksAfterTwoTaps);
        EXPECT_EQ(releases, c.releasesAfterTwoTaps);
        // The haptic follows the function, not the touch: with a single click, the second tap
        // still counts a release but gives no haptic.
        EXPECT_EQ(MediumHaptics(), c.clicksAfterTwoTaps);
        // Destroying the canvas takes its child button along, so the next case's button has the
        // centre of the screen to itself.
        GameObject::Destroy(canvas);
        Frames(1);
    }
}

TEST_F(UiBehavioursTest, ButtonClickShrinksWhilePressedAndSettlesBackAtItsRestScale) {
    GameObject& canvas = Button(true, false);
    auto* button = canvas.transform().GetChild(0).gameObject().GetComponent<ButtonClick>();
    auto& t = button->transform();
    // A rest scale other than 1 shows that the button returns to its own scale and not to a fixed
    // one.
    t.SetLocalScale({2, 2, 2});
    for (int press = 0; press < 2; ++press) {  // the single click is spent; pressing still animates
        SCOPED_TRACE(press);
        button->OnPointerDown();
        Frames(1);  // a straight move of 3 units a second in scale space
        // One frame covers 3 x 0.125 = 0.375 along the diagonal, which is 0.375 / sqrt(3), about
        // 0.217, on each axis: 2 becomes about 1.783.
        EXPECT_NEAR(t.localScale().x, 2 - 0.375f / std::sqrt(3.0f), 1e-4f);
        Frames(1);
        // The whole way to 1.75 is 0.25 x sqrt(3), about 0.433, so the second frame reaches it and
        // must stop there rather than overshoot.
        EXPECT_EQ(t.localScale(), (Vector3{1.75f, 1.75f, 1.75f}));
        button->OnPointerUp();
        button->OnPointerClick();
        Frames(4);
        EXPECT_EQ(t.localScale(), (Vector3{2, 2, 2}));
    }
    EXPECT_EQ(clicks, 1);
}

// Expected values are factors on the object's own scale of 2, so 1.1 means a local scale of 2.2. A
// pop lasts 250 ms, and the last sample checks that the scale then holds. For the own curve, 125
// ms is halfway: the key at 0.5 gives 2, a scale of 4.
TEST_F(UiBehavioursTest, AnimationPopupFollowsItsCurveFromEnableOrOnRequest) {
    struct Case {
        const char* name;
        bool ownCurve;
        bool reverse;  // StartPopup(true) after the enable's pop ended
        float atStart, after125ms, after250ms, after375ms;
    };
    const Case cases[] = {
        {"pops in on enable, overshooting", false, false, 0, 1.1f, 1, 1},
        {"pops out on request", false, true, 1, 1.1f, 0, 0},
        {"keeps its own curve", true, false, 1, 2, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created inactive, because enabling starts the pop and the curve settings must be in
        // place by then.
        auto& go = GameObject::Create("Panel", nullptr, false);
        go.transform().SetLocalScale({2, 2, 2});
        auto& popup = go.AddComponent<AnimationPopup>();
        popup.ownCurve = c.ownCurve;
        // Set in every case: without ownCurve the popup must ignore it, which is why the first
        // case starts at 0 and not at this curve's 1.
        popup.scaleCurve = KeyframeCurve({{0, 1}, {0.5f, 2}, {1, 3}});
        go.SetActive(true);
        if (c.reverse) {
            // Four frames are 500 ms, well past the first pop, so the reversed one starts from
            // rest.
            Frames(4);
            popup.StartPopup(true);
        }
        const float expected[] = {c.atStart, c.after125ms, c.after250ms, c.after375ms};
        for (int i = 0; i < 4; ++i) {
            // The first sample is taken before any frame passes, to catch the scale set at the
            // start itself.
            if (i > 0) Frames(1);
            EXPECT_NEAR(go.transform().localScale().x, 2 * expected[i], 1e-5f) << "frame " << i;
        }
        EXPECT_FALSE(popup.IsAnimating());
        GameObject::Destroy(go);
    }
}

TEST_F(UiBehavioursTest, SafeAreaFollowsTheScreenUntilStopped) {
    auto& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& go = GameObject::Create("Panel", &canvas.transform());
    auto& rect = go.AddComponent<engine::UIRect>();
    auto& safe = go.AddComponent<SafeArea>();
    engine::Screen::SetSize(720, 1280);
    engine::Screen::SetSafeArea({0, 64, 720, 1152});
    Frames(1);
    // Anchors are the safe rect as a share of the screen: 64 / 1280 = 0.05 at the bottom and (64 +
    // 1152) / 1280 = 0.95 at the top.
    EXPECT_EQ(rect.anchorMin, (engine::Vector2{0, 0.05f}));
    EXPECT_EQ(rect.anchorMax, (engine::Vector2{1, 0.95f}));

    engine::Screen::SetSafeArea({72, 0, 576, 1280});
    Frames(1);
    // The same sum sideways: 72 / 720 = 0.1 and (72 + 576) / 720 = 0.9.
    EXPECT_EQ(rect.anchorMin, (engine::Vector2{0.1f, 0}));
    EXPECT_EQ(rect.anchorMax, (engine::Vector2{0.9f, 1}));

    safe.Stop();
    engine::Screen::SetSafeArea({0, 0, 720, 640});
    Frames(1);
    // Had it still followed the screen, the upper anchor would now be (1, 0.5).
    EXPECT_EQ(rect.anchorMax, (engine::Vector2{0.9f, 1}));
}

TEST_F(UiBehavioursTest, StartAfterFiresOnceAfterItsDelayEvenWhenDisabled) {
    auto& go = GameObject::Create("Timer");
    auto& start = go.AddComponent<StartAfter>();
    start.delay = 0.5f;
    start.callbacks.AddListener([this] { ++fired; });
    Frames(1);  // its first frame: the clock starts here
    go.SetActive(false);
    // Three frames make 0.375 s, short of the delay; the fourth brings it to exactly 0.5 s.
    Frames(3);
    EXPECT_EQ(fired, 0);
    Frames(1);
    EXPECT_EQ(fired, 1);
    // Another full second, twice the delay, would reveal a repeating timer.
    Frames(8);
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace stackshot::test
