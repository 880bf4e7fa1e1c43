// --safe-area: four pixel counts, top, bottom, left and right, each from 0 to
// the largest window side; anything else is refused with a reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/stackshot/Options.h"

namespace stackshot::test {
using namespace stackshot::app;
namespace {

TEST(SafeAreaOption, TakesFourInsetsAndRefusesEverythingElse) {
    struct Case {
        const char* value;
        bool ok;
        int top, bottom, left, right;
    };
    // The refused rows take one fault each: too few fields, too many, a negative, a letter, an
    // empty value, an empty field in the middle. The last row is well formed and fails on its size
    // alone.
    const Case cases[] = {
        {"110,70,0,0", true, 110, 70, 0, 0},   {"0,0,0,0", true, 0, 0, 0, 0},    {"1,2,3,4", true, 1, 2, 3, 4},
        {"110,70,0", false, 0, 0, 0, 0},       {"1,2,3,4,5", false, 0, 0, 0, 0}, {"-1,0,0,0", false, 0, 0, 0, 0},
        {"a,0,0,0", false, 0, 0, 0, 0},        {"", false, 0, 0, 0, 0},          {"1,,3,4", false, 0, 0, 0, 0},
        {"99999999,0,0,0", false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a message left by one case cannot satisfy the check of
        // the next.
        std::string error;
        const auto o = ParseOptions({"--safe-area", c.value}, error);
        EXPECT_EQ(o.has_value(), c.ok) << c.value << ": " << error;
        // A refusal must name the option in its reason. The continue also keeps the checks below
        // from dereferencing an empty result.
        if (!o || !c.ok) {
            EXPECT_NE(error.find("--safe-area"), std::string::npos) << c.value;
            continue;
        }
        EXPECT_TRUE(o->safeInsetsGiven) << c.value;
        EXPECT_EQ(o->safeInsets.top, c.top) << c.value;
        EXPECT_EQ(o->safeInsets.bottom, c.bottom) << c.value;
        EXPECT_EQ(o->safeInsets.left, c.left) << c.value;
        EXPECT_EQ(o->safeInsets.right, c.right) << c.value;
    }
}

}  // namespace
}  // namespace stackshot::test
