/*
 * Pins the exact results of the helpers in Utils and CurveManager: number text, rounding,
 * directions, curves, points on a circle. Vector results mostly go through ExpectNear, which
 * allows 1e-4 per component, while text is compared exactly. The cases lean towards the edges:
 * halves, coinciding points, an empty range, weights outside 0 to 1. The tests share no state,
 * except that the locale test changes process-wide settings and has to put them back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>
#include <vector>

#include "game/behaviours/CurveManager.h"
#include "game/core/Utils.h"

namespace stackshot::test {
namespace {

using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(UtilsTest, LimitedFloatWithDotFormatsLabels) {
    struct Case {
        float value;
        int digit;
        bool removeDigitsWhenInt;
        const char* expected;
    };
    // The flag drops the decimals when the value itself is whole, not when its rounded text is: 12
    // gives "12", but 9.96 rounds up to "10.0" and keeps its digit.
    const Case
        cases[] =
            {
                {12, 1, true, "12"},       {12.34f, 1, true, "12.3"},
                {-4, 1, true, "-4"},       {0.5f, 2, false, "0.50"},
                {12, 1, false, "12.0"},    {2.5f, 1, true, "2.5"},
                {2.25f, 1, true, "2.3"},                             // an exact half goes away from zero
                {-2.25f, 1, true, "-2.3"}, {2.35f, 1, true, "2.3"},  // 2.35f is a little below 2.35
                {9.96f, 1, true, "10.0"},                            // the carry reaches a new digit
                {-0.04f, 1, true, "0.0"},                            // no minus sign on a zero
                {-0.0f, 1, true, "0"},     {123456.0f, 0, false, "123456"},
                {1.5f, -2, false, "2"},  // a negative digit count means none
            };
    for (const Case& c : cases)
        EXPECT_EQ(Utils::LimitedFloatWithDot(c.value, c.digit, c.removeDigitsWhenInt), c.expected)
            << c.value << " with " << c.digit << " digits";
}

struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(UtilsTest, LimitedFloatWithDotWritesAPointUnderACommaLocale) {
    // The locale owns the facet, whose reference count starts at 0, so the new needs no delete.
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // A null name only queries. The result is copied because a later setlocale call may overwrite
    // the returned text.
    const std::string savedC = std::setlocale(LC_NUMERIC, nullptr);
    // The first installed locale wins. A missing one returns null and changes nothing, so on a
    // machine with none of them only the C++ facet puts the comma to the test.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) break;
    const std::string text = Utils::LimitedFloatWithDot(2.5f, 1, true);
    const std::string padded = Utils::LimitedFloatWithDot(1234.5f, 2, false);
    // Both settings go back before the checks, so later tests do not inherit the comma.
    std::setlocale(LC_NUMERIC, savedC.c_str());
    std::locale::global(saved);
    EXPECT_EQ(text, "2.5");
    EXPECT_EQ(padded, "1234.50");
}

TEST(UtilsTest, LimitDigitsRoundsHalvesToEvenInFloatArithmetic) {
    struct Case {
        float value;
        int digit;
        float expected;
    };
    // 2.25 scales to 22.5 and goes to the even 22, hence 2.2. 2.35f times 10 is 23.5 in float and
    // goes to 24, hence 2.4, where the text formatter above gives "2.3".
    const Case cases[] = {
        {2.25f, 1, 2.2f}, {2.35f, 1, 2.4f}, {-2.5f, 0, -2}, {3.5f, 0, 4}, {1234.5678f, 2, 1234.57f}, {7.77f, 0, 8},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Utils::LimitDigits(c.value, c.digit), c.expected) << c.value << " to " << c.digit;
}

TEST(UtilsTest, DirectionIsAUnitVectorOrZeroAndDropsHeightAfterNormalising) {
    const Vector3 p{1, 2, 3};
    ExpectNear(Utils::Direction(p, p, false, false), Vector3::Zero());
    // The unit vector is (0, 0.707, 0.707) and loses its height afterwards, so the result is
    // shorter than 1.
    ExpectNear(Utils::Direction({0, 0, 0}, {0, 1, 1}, false, true), {0, 0, 0.70710678f});
    ExpectNear(Utils::Direction({0, 0, 0}, {3, 0, 4}, false, false), {0.6f, 0, 0.8f});
    ExpectNear(Utils::Direction({0, 0, 0}, {3, 0, 4}, true, false), {-0.6f, 0, -0.8f});
}

TEST(UtilsTest, CurveClampsItsWeightAndIsPulledTowardsTheMiddlePoint) {
    const Vector3 a{0, 0, 0}, b{0, 4, 2}, c{0, 0, 4};
    ExpectNear(CurveManager::Curve(a, b, c, -1), a);
    ExpectNear(CurveManager::Curve(a, b, c, 2), c);
    // The weights at one half are 1/4, 1/2 and 1/4, which gives (0, 2, 2): near b but not through
    // it.
    ExpectNear(CurveManager::Curve(a, b, c, 0.5f), (a + b * 2 + c) / 4);
    // At 2 the weights are 1, -4 and 4, so y is -4 * 4 = -16 and z is -4 * 2 + 4 * 4 = 8.
    ExpectNear(CurveManager::CurveUnclamped(a, b, c, 2), {0, -16, 8});
}

TEST(UtilsTest, ToolboxHelpers) {
    const std::vector<Vector3> circle = Utils::GetPositionsInRadius(4, 2);
    ASSERT_EQ(circle.size(), 4u);
    // The points start on +z and go round by way of +x in quarter turns.
    const Vector3 expected[] = {{0, 0, 2}, {2, 0, 0}, {0, 0, -2}, {-2, 0, 0}};
    for (size_t i = 0; i < 4; ++i) ExpectNear(circle[i], expected[i]);
    EXPECT_TRUE(Utils::GetPositionsInRadius(0, 2).empty());

    EXPECT_FLOAT_EQ(Utils::ReturnIn01Range(2, 6, 3), 0.25f);
    EXPECT_FLOAT_EQ(Utils::ReturnIn01Range(2, 6, 9), 1);
    EXPECT_FLOAT_EQ(Utils::ReturnIn01Range(2, 2, 9), 0);  // an empty range gives 0, not NaN
    EXPECT_EQ(Utils::SetAxis({1, 2, 3}, 'y', 9), (Vector3{1, 9, 3}));
    // An unknown axis letter leaves the vector as it was.
    EXPECT_EQ(Utils::SetAxis({1, 2, 3}, 'w', 9), (Vector3{1, 2, 3}));
    ExpectNear(Utils::Right({1, 0, 0}), {0, 0, -1});
    ExpectNear(Utils::LookAt({0, 5, 0}, {0, 5, 0}, false, false) * Vector3::Forward(), Vector3::Forward());
    // The last flag flattens the direction, so the height of 1 does not tilt the view.
    ExpectNear(Utils::LookAt({0, 0, 0}, {3, 1, 0}, false, true) * Vector3::Forward(), {1, 0, 0});
}

}  // namespace
}  // namespace stackshot::test
