// The steering hint on the first screen: a finger that slides from side to
// side about its place, turning back at each end, while the menu waits.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/UIRect.h"
#include "game/ui/FingerHint.h"
#include "tests/support/GameFixture.h"

namespace stackshot::test {
namespace {

TEST(FingerHintSlide, GoesRightThenLeftAndBackInOnePeriod) {
    struct Case {
        float seconds, want;
    };
    for (Case c : {Case{0, 0}, Case{0.4f, 1}, Case{0.8f, 0}, Case{1.2f, -1}, Case{1.6f, 0}, Case{2.0f, 1}}) {
        EXPECT_NEAR(FingerHint::SlideAt(c.seconds, 1.6f), c.want, 1e-5f) << c.seconds;
    }
    EXPECT_EQ(FingerHint::SlideAt(1, 0), 0);  // no period: it stays put
}

struct FingerHintTest : test::GameFixture {};

TEST_F(FingerHintTest, TheMenusFingerSlidesBothWaysAboutItsPlaceAndNoFurther) {
    Boot();
    UntilLevelLoaded();
    engine::GameObject* finger = nullptr;
    for (FingerHint* h : rt->scenes().FindObjectsOfType<FingerHint>())
        if (h->gameObject().activeInHierarchy()) finger = &h->gameObject();
    ASSERT_NE(finger, nullptr) << "no finger hint on the main menu";
    auto* rect = finger->GetComponent<engine::UIRect>();
    const float travel = finger->GetComponent<FingerHint>()->travel;
    float lo = rect->anchoredPosition().x, hi = lo;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        lo = std::min(lo, rect->anchoredPosition().x);
        hi = std::max(hi, rect->anchoredPosition().x);
    }
    // Laid out in the middle, it reaches as far either way.
    EXPECT_NEAR(hi, travel, travel * 0.02f);
    EXPECT_NEAR(lo, -travel, travel * 0.02f);
}

}  // namespace
}  // namespace stackshot::test
