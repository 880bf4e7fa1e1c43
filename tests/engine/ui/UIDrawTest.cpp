/*
 * Checks which graphics the UI system hands to a drawing visitor, in what order and with what
 * computed values. The test builds two top-level canvases, one holding a nested canvas, records
 * the visited items in a list, then compares names, alpha, pixel rects, text scale and fill. Names
 * and numbers are copied out, while the text is kept as a pointer, valid because the scene
 * outlives the checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UITestScene.h"

namespace stackshot::test {
using namespace engine;

namespace {

TEST(UiDraw, VisitsVisibleGraphicsInDrawOrderWithGroupAlpha) {
    UIScene ui(1080, 2400);
    GameObject& outer = ui.Make("outer", {400, 400});
    outer.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& inner = ui.Make("inner", {400, 400}, {}, &outer);
    inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& bar = ui.Make("bar", {100, 20}, {}, &inner).AddComponent<Image>();
    bar.color = {1, 0, 0, 0.8f};
    bar.fillMethod = FillMethod::Horizontal;
    bar.SetFillAmount(1.5f);  // clamped
    // Fully transparent, so it is not visited; the inactive one below is skipped too, which leaves
    // four items.
    ui.Make("clear", {10, 10}).AddComponent<Image>().color = Color::Clear();
    ui.Make("off", {10, 10}).AddComponent<Image>();
    ui.canvas->transform().Find("off")->gameObject().SetActive(false);
    ui.Make("label", {300, 60}).AddComponent<Text>("Score").fontSize = 40;
    GameObject& popup = ui.Make("popup", {10, 10});  // a nested canvas: drawn once, inside the outer tree
    // This order has no effect against the back canvas's -1: the popup stays in its parent's tree
    // and is drawn last there.
    popup.AddComponent<Canvas>().SetSortOrder(-5);
    GameObject::Create("popup image", &popup.transform()).AddComponent<Image>();

    GameObject& back = GameObject::Create("back canvas");
    back.AddComponent<Canvas>().SetSortOrder(-1);
    GameObject::Create("backdrop", &back.transform()).AddComponent<Image>();

    struct Seen {
        std::string name;
        float alpha;
        Rect rect;
    };
    std::vector<Seen> seen;
    const Text* text = nullptr;
    float textScale = 0;
    float fill = 0;
    UISystem::Current().VisitGraphics([&](const UIDrawItem& item) {
        seen.push_back({item.graphic->gameObject().name(), item.color.a, item.rect});
        if (item.text) text = item.text, textScale = item.pixelScale;
        if (item.image && item.image->fillMethod == FillMethod::Horizontal) fill = item.image->fillAmount();
    });

    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].name, "backdrop");
    EXPECT_EQ(seen[0].rect, (Rect{0, 0, 1080, 2400}));
    EXPECT_EQ(seen[1].name, "bar");
    // 0.8 from the bar times 0.5 from each of the two nested groups gives 0.2.
    EXPECT_FLOAT_EQ(seen[1].alpha, 0.2f);
    // At 1080 / 720 = 1.5 pixels per unit, 100x20 becomes 150x30, centered on (540, 1200).
    EXPECT_EQ(seen[1].rect, (Rect{465, 1185, 150, 30}));
    EXPECT_EQ(seen[2].name, "label");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Score");
    EXPECT_EQ(textScale, 1.5f);
    EXPECT_EQ(fill, 1.0f);
    EXPECT_EQ(seen[3].name, "popup image");
    EXPECT_EQ(seen[3].rect, (Rect{0, 0, 1080, 2400}));  // a canvas's rect is the whole screen
}

}  // namespace
}  // namespace stackshot::test
