/*
 * Checks the easing functions on their own, with no runtime or clock: Evaluate maps progress and
 * an optional overshoot to a curve value. Fixed points pin the formulas, while sweeps over the
 * whole list check end values, continuity and name lookup, so the two kinds of test cover each
 * other's gaps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/tween/Ease.h"

namespace stackshot::test {
using namespace engine::tween;

namespace {

// Listed by hand: a curve added to Ease goes through the sweeps below once it is entered here too.
constexpr Ease kAll[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(TweenEase, KnownPoints) {
    struct Case {
        Ease ease;
        float t, value;
    };
    // In and Out forms mirror each other, so pairs check one another: OutBounce(0.5) is 0.765625
    // and InBounce(0.5) is 1 - 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},     {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},  {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InExpo, 0.5f, 0.03125f},       {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.1339746f},   {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},      {Ease::OutElastic, 0.5f, 1.015625f},  {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 1 / 2.75f, 1.0f}, {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-5f) << "at " << c.t;
    }
}

TEST(TweenEase, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease e : kAll) {
        SCOPED_TRACE(ToString(e));
        EXPECT_EQ(Evaluate(e, 0), 0.0f);
        EXPECT_EQ(Evaluate(e, 1), 1.0f);
        EXPECT_EQ(Evaluate(e, 1.5f), 1.0f);  // clamped outside the way
        // Continuous: no jump between close samples.
        for (int i = 0; i < 1000; ++i)
            ASSERT_LT(std::fabs(Evaluate(e, (i + 1) / 1000.0f) - Evaluate(e, i / 1000.0f)), 0.05f) << i;
    }
}

TEST(TweenEase, BackOvershootsByTheOvershootSetting) {
    auto peak = [](Ease e, float s) {
        float m = 0;
        for (int i = 0; i <= 100; ++i) m = std::fmax(m, Evaluate(e, i / 100.0f, s));
        return m;
    };
    // The usual back formula peaks at 1 + 4s³ / (27(s + 1)²): about 1.10 for the default and 1.25
    // for s = 3.
    EXPECT_GT(peak(Ease::OutBack, kDefaultOvershoot), 1.09f);
    EXPECT_GT(peak(Ease::OutBack, 3), peak(Ease::OutBack, kDefaultOvershoot));
    EXPECT_FLOAT_EQ(peak(Ease::OutBack, 0), 1.0f);  // no overshoot: a plain cubic
}

TEST(TweenEase, NamesRoundTripAndUnknownNamesAreErrors) {
    for (Ease e : kAll) EXPECT_EQ(EaseFromName(ToString(e)), e);
    EXPECT_EQ(EaseFromName("OutBack"), Ease::OutBack);
    EXPECT_FALSE(TryEaseFromName("outback").has_value());
    EXPECT_THROW(EaseFromName("Bouncy"), std::invalid_argument);
}

}  // namespace
}  // namespace stackshot::test
