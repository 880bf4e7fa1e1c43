/*
 * Checks which graphic a screen point hits and how touch input uses that answer. The first test
 * rebuilds a stack of overlapping images for a table row, applies its change and compares the name
 * of the topmost hit. The second places a bar and a caption, starts a finger on each, and reads
 * the result through the touch list, the finger filter and a direct point query. Positions are in
 * pixels from the bottom-left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/FingerFilter.h"
#include "engine/input/Touch.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UITestScene.h"

namespace stackshot::test {
using namespace engine;

namespace {

// A full-screen backdrop, then a group holding `a` (200x200) and, later and so on
// top, `b` (100x100), all centered on the screen.
struct Stack : UIScene {
    GameObject& back = Make("back", {720, 1280});
    GameObject& group = Make("group", {720, 1280});
    // Members are built in declaration order, which sets the sibling order and so what lies on
    // top; reordering them changes the expected hits.
    GameObject& a = Make("a", {200, 200}, {}, &group);
    GameObject& b = Make("b", {100, 100}, {}, &group);
    Stack() {
        for (GameObject* go : {&back, &a, &b}) go->AddComponent<Image>();
    }
};

// A second canvas with one full-screen image, "over".
void Overlay(int sortOrder) {
    GameObject& canvas = GameObject::Create("overlay");
    GameObject::Create("over", &canvas.transform()).AddComponent<Image>();
    canvas.AddComponent<Canvas>().SetSortOrder(sortOrder);
}

// Turns a miss, which is a null graphic, into "none" so that hits and misses compare as names.
std::string HitName(Vector2 p) {
    Graphic* g = UIRaycast(p);
    return g ? g->gameObject().name() : "none";
}

TEST(UiRaycast, TopmostRaycastTargetWins) {
    // All the rects overlap here. Moving 80 to the right, to x = 440, leaves `b` (310 to 410) but
    // stays within `a` (260 to 460).
    const Vector2 center{360, 640};
    struct Case {
        const char* name;
        std::function<void(Stack&)> change;
        Vector2 point;
        const char* hit;
    };
    const Case cases[] = {
        {"the later sibling is on top", [](Stack&) {}, center, "b"},
        {"outside the top one", [](Stack&) {}, {360 + 80, 640}, "a"},
        {"off every rect", [](Stack&) {}, {-5, 640}, "none"},
        {"inactive object", [](Stack& s) { s.b.SetActive(false); }, center, "a"},
        {"inactive parent", [](Stack& s) { s.group.SetActive(false); }, center, "back"},
        {"disabled image", [](Stack& s) { s.b.GetComponent<Image>()->SetEnabled(false); }, center, "a"},
        {"not a raycast target", [](Stack& s) { s.b.GetComponent<Image>()->raycastTarget = false; }, center, "a"},
        {"text lets touches through",
         [](Stack& s) {
             s.Make("label", {300, 300}).AddComponent<Text>("hi");
         },
         center, "b"},
        {"group that blocks no raycasts", [](Stack& s) { s.group.AddComponent<CanvasGroup>().blocksRaycasts = false; },
         center, "back"},
        {"disabled group has no effect",
         [](Stack& s) {
             auto& g = s.group.AddComponent<CanvasGroup>();
             g.blocksRaycasts = false;
             g.SetEnabled(false);
         },
         center, "b"},
        {"invisible through its group, still hit", [](Stack& s) { s.b.AddComponent<CanvasGroup>().alpha = 0; }, center, "b"},
        {"a later canvas of the same sort order is on top", [](Stack&) { Overlay(0); }, center, "over"},
        {"raising a canvas's sort order puts it back on top",
         [](Stack& s) {
             // The overlay starts above the main canvas, whose order is 0; raising that to 2 must
             // reorder canvases that already exist.
             Overlay(1);
             s.canvas->SetSortOrder(2);
         },
         center, "b"},
        {"a canvas with a lower sort order is below, even when later", [](Stack&) { Overlay(-1); }, center, "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stack s;
        c.change(s);
        EXPECT_EQ(HitName(c.point), c.hit);
    }
}

TEST(UiRaycast, InputAsksTheInterfaceWhetherAFingerStartedOverIt) {
    UIScene ui;
    GameObject& bar = ui.Make("bar", {720, 200});
    auto& r = *bar.GetComponent<UIRect>();
    // Anchored along the bottom edge with a bottom pivot, the bar spans the full width and y 0 to
    // 200; the 0 in sizeDelta adds nothing to the stretched width.
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 0};
    r.pivot = {0.5f, 0};
    r.sizeDelta = {0, 200};
    bar.AddComponent<Image>();
    ui.Make("caption", {720, 200}, {0, 400}).AddComponent<Text>("over the top");

    ui.input().PointerDown({100, 100});    // on the bar
    ui.input().TouchDown(1, {100, 1040});  // on the caption, which takes no raycasts
    ui.Step();
    FingerFilter filter;
    ASSERT_EQ(Touch::Fingers().size(), 2u);
    EXPECT_TRUE(Touch::Fingers()[0]->startedOverGui);
    EXPECT_FALSE(Touch::Fingers()[1]->startedOverGui);
    // The default filter drops the finger that began on the bar, so index 1 is the one left.
    ASSERT_EQ(filter.GetFingers().size(), 1u);
    EXPECT_EQ(filter.GetFingers()[0]->index, 1);
    EXPECT_TRUE(Touch::PointOverGui({700, 10}));
    EXPECT_FALSE(Touch::PointOverGui({700, 210}));
}

}  // namespace
}  // namespace stackshot::test
