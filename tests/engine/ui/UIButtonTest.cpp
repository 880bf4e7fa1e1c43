/*
 * Checks when a UI button clicks and how scripts find one. The fixture puts two buttons with
 * counting listeners in a UIScene; a test feeds pointer events to its input, steps the runtime and
 * then reads the counters. The first test walks a table of press, change and release, and the
 * others cover child graphics, disabled buttons and lookup by name.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIQuery.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UITestScene.h"

namespace stackshot::test {
using namespace engine;

namespace {

// Two buttons side by side: "play" left of the center, "quit" right of it.
struct Buttons : UIScene {
    // On the default 720x1280 screen at scale 1 the center is (360, 640), so this rect spans x 110
    // to 310 and the other 410 to 610, both y 590 to 690, with a 100 px gap between them.
    GameObject& playObject = Make("play", {200, 100}, {-150, 0});
    GameObject& quitObject = Make("quit", {200, 100}, {150, 0});
    Button& play = AddButton(playObject);
    Button& quit = AddButton(quitObject);
    int playClicks = 0, quitClicks = 0;
    Buttons() {
        play.onClick.AddListener([this] { ++playClicks; });
        quit.onClick.AddListener([this] { ++quitClicks; });
    }
    static Button& AddButton(GameObject& go) {
        go.AddComponent<Image>();
        return go.AddComponent<Button>();
    }
};

TEST(UiButton, ClickNeedsPressAndReleaseOverTheSameInteractableButton) {
    const Vector2 onPlay{210, 640}, onQuit{510, 640}, offBoth{360, 100};
    struct Case {
        const char* name;
        Vector2 press, release;
        std::function<void(Buttons&)> betweenPressAndRelease;
        int playClicks, quitClicks;
    };
    auto nothing = [](Buttons&) {};
    const Case cases[] = {
        {"press and release over it", onPlay, onPlay, nothing, 1, 0},
        {"released elsewhere", onPlay, offBoth, nothing, 0, 0},
        {"pressed elsewhere", offBoth, onPlay, nothing, 0, 0},
        {"pressed over one, released over the other", onPlay, onQuit, nothing, 0, 0},
        {"moved off and back before the release", onPlay, onPlay,
         [&](Buttons& b) {
             // The Step lets a frame see the pointer away from the button; without it both moves
             // would fall in one frame.
             b.input().PointerMove(onQuit);
             b.Step();
             b.input().PointerMove(onPlay);
         },
         1, 0},
        {"made non-interactable meanwhile", onPlay, onPlay, [](Buttons& b) { b.play.interactable = false; }, 0, 0},
        {"deactivated meanwhile", onPlay, onPlay, [](Buttons& b) { b.playObject.SetActive(false); }, 0, 0},
        {"its group made non-interactable meanwhile", onPlay, onPlay,
         [](Buttons& b) { b.playObject.AddComponent<CanvasGroup>().interactable = false; }, 0, 0},
        {"covered meanwhile", onPlay, onPlay,
         [](Buttons& b) {
             // Made last under the canvas, the full-screen image lies over both buttons, so the
             // release hits it instead.
             b.Make("curtain", {720, 1280}).AddComponent<Image>();
         },
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Buttons b;
        b.input().PointerDown(c.press);
        b.Step();
        c.betweenPressAndRelease(b);
        // PointerUp takes no position, so the pointer is first moved to where the release should
        // land.
        b.input().PointerMove(c.release);
        b.input().PointerUp();
        b.Step();
        EXPECT_EQ(b.playClicks, c.playClicks);
        EXPECT_EQ(b.quitClicks, c.quitClicks);
    }
}

TEST(UiButton, PressReachesTheButtonThroughAChildGraphicButNotWhenDisabled) {
    Buttons b;
    // Centered in the 200x100 button, the icon covers its click point, so the press hits the icon
    // and has to find the button among its parents.
    GameObject& icon = b.Make("icon", {40, 40}, {}, &b.playObject);
    icon.AddComponent<Image>();
    b.Tap(ClickPoint(b.play));
    EXPECT_EQ(b.playClicks, 1);

    b.play.interactable = false;  // a press is never remembered
    b.input().PointerDown(ClickPoint(b.play));
    b.Step();
    b.play.interactable = true;
    b.input().PointerUp();
    b.Step();
    EXPECT_EQ(b.playClicks, 1);
}

TEST(UiButton, ScriptsFindButtonsByNamePreferringActiveOnes) {
    Buttons b;
    b.playObject.SetActive(false);
    GameObject& second = b.Make("play", {100, 100}, {0, 300});  // an active one of the same name, later
    Button& secondPlay = Buttons::AddButton(second);
    int clicks = 0;
    secondPlay.onClick.AddListener([&] { ++clicks; });

    EXPECT_EQ(FindButton("play"), &secondPlay);
    EXPECT_EQ(FindButton("quit"), &b.quit);
    EXPECT_EQ(FindButton("nothing"), nullptr);
    // The rect's center: 640 + 300 = 940, with y growing upward.
    EXPECT_EQ(ClickPoint(secondPlay), Vector2(360, 940));
    second.SetActive(false);
    EXPECT_EQ(FindButton("play"), &b.play);  // only inactive ones left: the first of them

    second.SetActive(true);
    b.Tap(ClickPoint(*FindButton("play")));  // a tap within one frame still clicks
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace stackshot::test
