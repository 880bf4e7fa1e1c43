/*
 * Checks the layout arithmetic that turns anchors, pivot, size and scale into pixel rects. The
 * canvas test fixes the factor between canvas units and pixels; the rect tests then rely on it,
 * laying out single rects on two screen sizes and a chain of nested ones. Rects are given as x, y,
 * width and height from the bottom-left corner.
 */
#include <gtest/gtest.h>

#include "engine/ui/UILayout.h"
#include "tests/engine/ui/UITestScene.h"

namespace stackshot::test {
using namespace engine;

namespace {

// Compares field by field with a tolerance, since scaling can leave float rounding that an exact
// comparison would reject.
void ExpectRect(Rect got, Rect want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
}

TEST(UiCanvas, ScaleFactorMatchesWidthHeightOrABlend) {
    struct Case {
        int w, h;
        float match, scale;
    };
    // Matching width gives 1080 / 720 = 1.5, matching height 2400 / 1280 = 1.875. The blend is
    // geometric: ratios 0.5 and 1 at match 0.5 give sqrt(0.5) = 0.7071, where a plain average
    // would give 0.75.
    const Case cases[] = {
        {720, 1280, 0, 1},     {1080, 2400, 0, 1.5f},          {1080, 2400, 1, 1.875f},
        {1440, 2560, 0.5f, 2}, {360, 1280, 0.5f, 0.70710678f},  // half the width, same height
    };
    for (const Case& c : cases) {
        UIScene ui(c.w, c.h);
        ui.canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(ui.canvas->ScaleFactor(), c.scale, 1e-5f) << c.w << "x" << c.h << " match " << c.match;
    }
}

TEST(UiRect, ScreenRectFromAnchorsPivotSizeAndScaleOnTwoScreens) {
    struct Layout {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, size, position;
        float scale;
        Rect at720x1280, at1080x2400;  // the second canvas is 720x1600 units at 1.5 px each
    };
    // Size is added to the distance between the anchors, so the top bar is 720 - 40 = 680 wide.
    // Its pivot sits 20 below the top edge, which puts its bottom at 1280 - 20 - 100 = 1160; on
    // the large screen that is (1600 - 120) * 1.5 = 2220.
    const Layout cases[] = {
        {"centered", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 100}, {0, 0}, 1, {310, 590, 100, 100}, {465, 1125, 150, 150}},
        {"stretched over the canvas", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, 1, {0, 0, 720, 1280}, {0, 0, 1080, 2400}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {200, 50}, {20, 30}, 1, {20, 30, 200, 50}, {30, 45, 300, 75}},
        {"top-right corner, inset",
         {1, 1},
         {1, 1},
         {1, 1},
         {100, 40},
         {-10, -10},
         1,
         {610, 1230, 100, 40},
         {915, 2325, 150, 60}},
        {"top bar with side margins",
         {0, 1},
         {1, 1},
         {.5f, 1},
         {-40, 100},
         {0, -20},
         1,
         {20, 1160, 680, 100},
         {30, 2220, 1020, 150}},
        {"scaled about a centered pivot",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {100, 100},
         {0, 0},
         2,
         {260, 540, 200, 200},
         {390, 1050, 300, 300}},
        {"scaled about a corner pivot",
         {0, 0},
         {0, 0},
         {0, 0},
         {50, 50},
         {100, 100},
         2,
         {100, 100, 100, 100},
         {150, 150, 150, 150}},
    };
    for (const Layout& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool large : {false, true}) {
            UIScene ui(large ? 1080 : 720, large ? 2400 : 1280);
            GameObject& go = ui.Make("r", c.size, c.position);
            auto& r = *go.GetComponent<UIRect>();
            r.anchorMin = c.anchorMin;
            r.anchorMax = c.anchorMax;
            r.pivot = c.pivot;
            go.transform().SetLocalScale({c.scale, c.scale, 1});
            ExpectRect(r.ScreenRect(), large ? c.at1080x2400 : c.at720x1280);
        }
    }
}

TEST(UiRect, ChildLivesInItsParentsRectAndScale) {
    UIScene ui;
    GameObject& panel = ui.Make("panel", {200, 100});
    panel.transform().SetLocalScale({0.5f, 0.5f, 1});
    GameObject& plain = GameObject::Create("plain", &panel.transform());  // no rect: shares the panel's
    GameObject& badge = ui.Make("badge", {20, 20}, {}, &plain);
    auto& r = *badge.GetComponent<UIRect>();
    r.anchorMin = r.anchorMax = r.pivot = {1, 1};

    ExpectRect(panel.GetComponent<UIRect>()->ScreenRect(), {310, 615, 100, 50});
    ExpectRect(SpaceOf(plain).ScreenRect(), {310, 615, 100, 50});
    // The half-size panel ends at (410, 665); the badge's 20x20 shrinks to 10x10 and hangs there
    // by its own top-right corner.
    ExpectRect(r.ScreenRect(), {400, 655, 10, 10});  // in the panel's top-right corner, half size

    r.Stretch();
    ExpectRect(r.ScreenRect(), {310, 615, 100, 50});
}

}  // namespace
}  // namespace stackshot::test
