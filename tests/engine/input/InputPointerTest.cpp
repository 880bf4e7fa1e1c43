/*
 * Checks how raw pointer events, fed between frames, become the state that a frame sees. Events go
 * in through PointerDown, PointerMove and PointerUp and show only after Runtime::Step has run;
 * then the static queries and Touch::Fingers() are read. A press or release that would hide an
 * earlier one waits for a later frame, while moves before one step merge into the last position.
 * The final test covers the screen size and safe area instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/Touch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace stackshot::test {
using namespace engine;

namespace {

constexpr float kFrame = 0.25f;  // exact in binary, so ages compare exactly

// The primary pointer as one letter: D went down (and is held), H held, U went up, . nothing.
char PointerState() {
    bool down = Input::GetMouseButtonDown(0), held = Input::GetMouseButton(0), up = Input::GetMouseButtonUp(0);
    if (down && held && !up) return 'D';
    if (held && !down && !up) return 'H';
    if (up && !down && !held) return 'U';
    // Any other mix, such as down without held, becomes '?' and so fails the comparison with the
    // expected string.
    return down || held || up ? '?' : '.';
}

struct InputPointer : ::testing::Test {
    // Must stay declared before input, which is fetched from it during initialisation.
    Runtime rt;
    Input& input = rt.Service<Input>();
};

TEST_F(InputPointer, EventsOfAFrameAreSeenFrameByFrameWithoutLosingAny) {
    struct Case {
        const char* name;
        std::vector<std::string> events;  // per frame, fed before it: d down, u up
        std::string states;               // what the frames see
    };
    const Case cases[] = {
        {"press, hold, release", {"d", "", "u", ""}, "DHU."},
        {"tap within one frame", {"du", "", ""}, "DU."},
        {"two taps within one frame", {"dudu", "", "", "", ""}, "DUDU."},
        {"release and press again in one frame", {"d", "", "ud", "", ""}, "DHUDH"},
        {"a second press while held is no new press", {"d", "d", "u", ""}, "DHU."},
        {"a release without a press is ignored", {"u", ""}, ".."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Becomes the current runtime for this case, so PointerState() reads it and not the
        // fixture's, and no held button carries over.
        Runtime fresh;
        Input& in = fresh.Service<Input>();
        std::string seen;
        for (const std::string& frame : c.events) {
            for (char e : frame) {
                if (e == 'd') in.PointerDown({5, 5});
                else in.PointerUp();
            }
            // With "dudu" the first step shows only the first press, the next its release, then
            // the second press and its release, giving DUDU; the fifth step finds nothing left.
            fresh.Step(kFrame);
            seen += PointerState();
        }
        EXPECT_EQ(seen, c.states);
    }
}

TEST_F(InputPointer, EventsFedDuringAFrameWaitForTheNextOne) {
    struct Feeder : Component {
        // Starts true, so the check below also fails if Update never ran.
        bool downInSameFrame = true;
        void Update() override {
            if (fed) return;
            fed = true;
            Input::Current().PointerDown({1, 2});
            downInSameFrame = Input::GetMouseButtonDown(0);
        }
        bool fed = false;
    };
    rt.scenes().SetBuildList({"Main"});
    rt.scenes().LoadScene("Main");
    auto& feeder = GameObject::Create("feeder").AddComponent<Feeder>();
    rt.Step(kFrame);
    EXPECT_FALSE(feeder.downInSameFrame);
    rt.Step(kFrame);
    EXPECT_EQ(PointerState(), 'D');
    EXPECT_EQ(Input::mousePosition(), Vector2(1, 2));
}

TEST_F(InputPointer, MousePositionFollowsTheUnpressedPointerToo) {
    input.PointerMove({30, 40});
    rt.Step(kFrame);
    EXPECT_EQ(Input::mousePosition(), Vector2(30, 40));
    EXPECT_TRUE(Touch::Fingers().empty());
}

TEST_F(InputPointer, FingerKeepsItsStartAndPreviousPositionAndAges) {
    input.PointerDown({10, 10});
    rt.Step(kFrame);
    ASSERT_EQ(Touch::Fingers().size(), 1u);
    // One reference serves for all the frames below, since the finger is updated in place; it is
    // not used after the step that removes the finger.
    const Finger& f = *Touch::Fingers()[0];
    EXPECT_EQ(f.index, Input::kPrimary);
    EXPECT_EQ(f.ScreenDelta(), Vector2(0, 0));
    // Age counts from the frame that first shows the press: 0 here, then 0.25 and 0.5.
    EXPECT_EQ(f.age, 0);

    input.PointerMove({15, 20});
    input.PointerMove({30, 40});  // only where it ends up counts
    rt.Step(kFrame);
    EXPECT_EQ(f.lastScreenPosition, Vector2(10, 10));
    EXPECT_EQ(f.ScreenDelta(), Vector2(20, 30));
    EXPECT_EQ(f.startScreenPosition, Vector2(10, 10));
    EXPECT_EQ(f.age, kFrame);

    rt.Step(kFrame);
    EXPECT_EQ(f.ScreenDelta(), Vector2(0, 0));
    EXPECT_EQ(f.age, 2 * kFrame);

    input.PointerUp();
    rt.Step(kFrame);
    // The frame of the release still lists the finger, with up true and set false; the step after
    // it drops the finger.
    EXPECT_TRUE(f.up);
    EXPECT_FALSE(f.set);
    EXPECT_EQ(f.screenPosition, Vector2(30, 40));  // released where it was last
    rt.Step(kFrame);
    EXPECT_TRUE(Touch::Fingers().empty());
}

TEST(InputScreen, SizeIsSettableAndTheSafeAreaFollowsItUntilSet) {
    Runtime rt;
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);
    Screen::SetSize(1080, 2400);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 2400}));
    Screen::SetSafeArea({0, 60, 1080, 2280});
    Screen::SetSize(1080, 2340);
    // A safe area set by hand survives a resize; after the reset it follows the size again.
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 60, 1080, 2280}));
    Screen::ResetSafeArea();
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 2340}));
}

}  // namespace
}  // namespace stackshot::test
