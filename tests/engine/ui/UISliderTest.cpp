/*
 * Checks how a slider clamps its value, moves its fill rect and reports changes. The fixture wires
 * the slider to a stretched fill inside a 400-wide bar and logs the values passed to its listener.
 * The fill's right anchor is the value's share of the range, so the tests read it directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Slider.h"
#include "tests/engine/ui/UITestScene.h"

namespace stackshot::test {
using namespace engine;

namespace {

struct SliderScene : UIScene {
    GameObject& bar = Make("bar", {400, 20});
    UIRect& fill = *Make("fill", {0, 0}, {}, &bar).GetComponent<UIRect>();
    Slider& slider = bar.AddComponent<Slider>();
    std::vector<float> changes;
    SliderScene() {
        fill.Stretch();
        slider.SetFillRect(&fill);
        slider.onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
};

TEST(UiSlider, ValueIsClampedAndTheFillFollowsIt) {
    struct Case {
        float min, max, set, value, fill;
    };
    // Fill is (value - min) / (max - min): 15 in 10 to 20 gives 0.5. The empty range has zero
    // length to divide by, and its fill is defined as 0.
    const Case cases[] = {
        {0, 1, 0.25f, 0.25f, 0.25f},
        {0, 1, 2, 1, 1},
        {0, 1, -1, 0, 0},
        {10, 20, 15, 15, 0.5f},
        {10, 20, 0, 10, 0},
        {20, 10, 12, 12, 0.2f},  // reversed range, put in order
        {5, 5, 7, 5, 0},         // an empty range
    };
    for (const Case& c : cases) {
        SliderScene s;
        s.slider.SetRange(c.min, c.max);
        s.slider.SetValue(c.set);
        SCOPED_TRACE(::testing::Message() << c.min << ".." << c.max << " set " << c.set);
        EXPECT_FLOAT_EQ(s.slider.value(), c.value);
        EXPECT_FLOAT_EQ(s.fill.anchorMax.x, c.fill);
        EXPECT_FLOAT_EQ(s.fill.ScreenRect().width, 400 * c.fill);
    }
}

TEST(UiSlider, NotifiesOnlyRealChanges) {
    SliderScene s;
    s.slider.SetValue(0.5f);
    s.slider.SetValue(0.5f);
    s.slider.SetValue(3);  // clamped to 1
    s.slider.SetValue(1);  // no change
    s.slider.SetValueWithoutNotify(0.2f);
    EXPECT_FLOAT_EQ(s.fill.anchorMax.x, 0.2f);
    // 0.2 rises to 0.5, which notifies and gives the log its third entry; the next range keeps
    // 0.5, so it adds none and moves the fill to 0.5 / 4 = 0.125.
    s.slider.SetRange(0.5f, 2);  // the value moves into the range
    s.slider.SetRange(0, 4);     // same value, the fill moves
    EXPECT_EQ(s.changes, (std::vector<float>{0.5f, 1, 0.5f}));
    EXPECT_FLOAT_EQ(s.fill.anchorMax.x, 0.125f);
}

}  // namespace
}  // namespace stackshot::test
