// The float writer that stands in for to_chars in the browser build. The table's
// texts are what the native to_chars writes (checked here on every native run);
// the browser build's run checks them through std::to_chars, as the game calls it.
#include "engine/compat/FloatChars.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace stackshot::test {
namespace {

// The scientific and fixed values must match those of std::chars_format, since StdText casts them
// straight to it. kPlain stands for passing no format and kShortest for passing no precision.
constexpr int kPlain = 0, kScientific = 1, kFixed = 2, kShortest = -1;
constexpr float inf = std::numeric_limits<float>::infinity();
const float nan = std::numeric_limits<float>::quiet_NaN();

struct Case {
    // The rows write it in hexadecimal, which names one float exactly with no decimal rounding:
    // 0x1.99999ap-4 is the float nearest 0.1. Its shortest text is "0.1", while 160 decimals show
    // the value really held, 0.100000001490116 and so on.
    float value;
    int format, precision;
    // Exact halves go to the even digit: 2.5 with no decimals is "2", 1234.5 is "1234", and -42.75
    // with one is "-42.8". In the plain form the shorter of fixed and scientific wins, and fixed
    // on a tie: 10000 and 1e+04 both take five characters, so the text is "10000", but 100000
    // becomes "1e+05".
    const char* text;
};

// Money, health and timer values as the labels show them, in every form, the ends of the float
// range, signed zero, and the non-finite values.
const Case kCases[] = {
    {0x0p+0, kFixed, kShortest, "0"},
    {-0x0p+0, kFixed, kShortest, "-0"},
    {0x1p+0, kFixed, kShortest, "1"},
    {-0x1p+0, kFixed, kShortest, "-1"},
    {0x1.99999ap-4, kFixed, kShortest, "0.1"},
    {0x1p-1, kFixed, kShortest, "0.5"},
    {0x1.4p+1, kFixed, kShortest, "2.5"},
    {0x1.9p+3, kFixed, kShortest, "12.5"},
    {0x1p-2, kFixed, kShortest, "0.25"},
    {0x1.555556p-2, kFixed, kShortest, "0.33333334"},
    {0x1.9p+6, kFixed, kShortest, "100"},
    {0x1.34ap+10, kFixed, kShortest, "1234.5"},
    {0x1.8ff5c2p+6, kFixed, kShortest, "99.99"},
    {0x1.0624dep-10, kFixed, kShortest, "0.001"},
    {0x1.4f8b58p-17, kFixed, kShortest, "0.00001"},
    {0x1.e240c8p+16, kFixed, kShortest, "123456.78"},
    {0x1p+24, kFixed, kShortest, "16777216"},
    {0x1.2a05f2p+33, kFixed, kShortest, "10000000000"},
    {0x1.fffffep+127, kFixed, kShortest, "340282346638528859811704183484516925440"},
    {0x1p-126, kFixed, kShortest, "0.000000000000000000000000000000000000011754944"},
    {0x1p-149, kFixed, kShortest, "0.000000000000000000000000000000000000000000001"},
    {0x1.8e38e4p-1, kFixed, kShortest, "0.7777778"},
    {-0x1.56p+5, kFixed, kShortest, "-42.75"},
    {0x1.333334p-2, kFixed, kShortest, "0.3"},
    {0x1.99999ap-4, kFixed, 0, "0"},
    {0x1.99999ap-4, kFixed, 1, "0.1"},
    {0x1.99999ap-4, kFixed, 2, "0.10"},
    {0x1.99999ap-4, kFixed, 3, "0.100"},
    {0x1.4p+1, kFixed, 0, "2"},
    {0x1.4p+1, kFixed, 1, "2.5"},
    {0x1.4p+1, kFixed, 2, "2.50"},
    {0x1.4p+1, kFixed, 3, "2.500"},
    {0x1.555556p-2, kFixed, 0, "0"},
    {0x1.555556p-2, kFixed, 1, "0.3"},
    {0x1.555556p-2, kFixed, 2, "0.33"},
    {0x1.555556p-2, kFixed, 3, "0.333"},
    {-0x1.56p+5, kFixed, 0, "-43"},
    {-0x1.56p+5, kFixed, 1, "-42.8"},
    {-0x1.56p+5, kFixed, 2, "-42.75"},
    {-0x1.56p+5, kFixed, 3, "-42.750"},
    {0x1.34ap+10, kFixed, 0, "1234"},
    {0x1.34ap+10, kFixed, 1, "1234.5"},
    {0x1.34ap+10, kFixed, 2, "1234.50"},
    {0x1.34ap+10, kFixed, 3, "1234.500"},
    {0x1.2a05f2p+33, kFixed, 0, "10000000000"},
    {0x1.2a05f2p+33, kFixed, 1, "10000000000.0"},
    {0x1.2a05f2p+33, kFixed, 2, "10000000000.00"},
    {0x1.2a05f2p+33, kFixed, 3, "10000000000.000"},
    {0x0p+0, kScientific, kShortest, "0e+00"},
    {0x1p+0, kScientific, kShortest, "1e+00"},
    {0x1.99999ap-4, kScientific, kShortest, "1e-01"},
    {0x1.34ap+10, kScientific, kShortest, "1.2345e+03"},
    {0x1.2a05f2p+33, kScientific, kShortest, "1e+10"},
    {0x1p-149, kScientific, kShortest, "1e-45"},
    {-0x1.fffffep+127, kScientific, kShortest, "-3.4028235e+38"},
    {0x1p+0, kScientific, 3, "1.000e+00"},
    {0x1.99999ap-4, kScientific, 3, "1.000e-01"},
    {0x1.34ap+10, kScientific, 3, "1.234e+03"},
    {inf, kFixed, kShortest, "inf"},
    {-inf, kFixed, kShortest, "-inf"},
    {nan, kFixed, kShortest, "nan"},
    {-nan, kFixed, kShortest, "-nan"},
    {0x1.388p+13, kPlain, kShortest, "10000"},
    {0x1.0624dep-10, kPlain, kShortest, "0.001"},
    {0x1.a36e2ep-13, kPlain, kShortest, "2e-04"},
    {0x0p+0, kPlain, kShortest, "0"},
    {-0x0p+0, kPlain, kShortest, "-0"},
    {0x1p+0, kPlain, kShortest, "1"},
    {0x1.99999ap-4, kPlain, kShortest, "0.1"},
    {0x1.9p+3, kPlain, kShortest, "12.5"},
    {0x1.9p+6, kPlain, kShortest, "100"},
    {0x1.34ap+10, kPlain, kShortest, "1234.5"},
    {0x1.86ap+16, kPlain, kShortest, "1e+05"},
    {0x1.e848p+19, kPlain, kShortest, "1e+06"},
    {0x1.2d687p+20, kPlain, kShortest, "1234567"},
    {0x1.312dp+23, kPlain, kShortest, "1e+07"},
    {0x1.2a05f2p+33, kPlain, kShortest, "1e+10"},
    {0x1.d6f346p+26, kPlain, kShortest, "123456792"},
    {0x1.0624dep-10, kPlain, kShortest, "0.001"},
    {0x1.a36e2ep-14, kPlain, kShortest, "1e-04"},
    {0x1.4f8b58p-17, kPlain, kShortest, "1e-05"},
    {0x1.fffffep+127, kPlain, kShortest, "3.4028235e+38"},
    {0x1p-149, kPlain, kShortest, "1e-45"},
    {-0x1.56p+5, kPlain, kShortest, "-42.75"},
    {0x1.555556p-2, kPlain, kShortest, "0.33333334"},
    {0x1.99999ap-4, kFixed, 160,
     "0."
     "1000000014901161193847656250000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "000000000000000000000000000000000000000000"},
};

std::string StdText(const Case& c) {
    // Room for the longest text in the table, the 162 characters of the row with 160 decimals; the
    // largest float in fixed form with two decimals takes 43 with its sign.
    char buffer[400];
    const auto format = static_cast<std::chars_format>(c.format);
    // Each marker selects an overload that lacks the argument, because kShortest is not a real
    // precision and kPlain not a real format. For kPlain the precision is ignored.
    const auto r = c.format == kPlain         ? std::to_chars(buffer, buffer + sizeof buffer, c.value)
                   : c.precision == kShortest ? std::to_chars(buffer, buffer + sizeof buffer, c.value, format)
                                              : std::to_chars(buffer, buffer + sizeof buffer, c.value, format, c.precision);
    EXPECT_EQ(r.ec, std::errc{});
    // to_chars writes no terminating zero, so the end of the text comes from r.ptr.
    return std::string(buffer, r.ptr);
}

std::string CompatText(float value, int format, int precision) {
    char buffer[400];
    // This writer takes the markers themselves, so one call covers what needs three overloads
    // above.
    const auto r = engine::compat::FloatToChars(buffer, buffer + sizeof buffer, value, format, precision);
    EXPECT_TRUE(r.ok);
    return std::string(buffer, r.ptr);
}

TEST(FloatCharsTest, WritesWhatTheNativeToCharsWrites) {
    for (const Case& c : kCases) {
        // The first check holds the table against std::to_chars and the second the writer against
        // the table, so a failure tells which of them differs.
        EXPECT_EQ(StdText(c), c.text) << c.value << " format " << c.format << " precision " << c.precision;
        EXPECT_EQ(CompatText(c.value, c.format, c.precision), c.text) << c.value << " format " << c.format;
    }
}

TEST(FloatCharsTest, RefusesWhatDoesNotFitOrIsNotWritten) {
    char small[4];
    // The text "1234.5" needs six characters and is given four.
    EXPECT_FALSE(engine::compat::FloatToChars(small, small + sizeof small, 1234.5f, kFixed, kShortest).ok);
    char buffer[64];
    // 1.5 would fit in 64 characters with ease, so the refusal here is for the combined format.
    EXPECT_FALSE(engine::compat::FloatToChars(buffer, buffer + sizeof buffer, 1.5f, kFixed | kScientific, kShortest).ok);
}

#ifndef __EMSCRIPTEN__
// Native only: in the browser build std::to_chars is this writer itself.
TEST(FloatCharsTest, MatchesTheNativeToCharsAcrossTheFloats) {
    // ASSERT_EQ returns from the lambda only, so a failing value ends its own check and the loops
    // go on to the next.
    auto check = [](float value) {
        for (int format : {kPlain, kFixed, kScientific}) {
            Case c{value, format, kShortest, ""};
            // Prints the bit pattern, which identifies a value where its decimal text may not, as
            // with a NaN.
            ASSERT_EQ(CompatText(value, format, kShortest), StdText(c)) << std::bit_cast<uint32_t>(value);
            // StdText ignores the precision for kPlain, so a run with 2 digits would compare
            // different things.
            if (format == kPlain) continue;
            c.precision = 2;
            ASSERT_EQ(CompatText(value, format, 2), StdText(c)) << std::bit_cast<uint32_t>(value);
        }
    };
    // Bit patterns spread over every exponent, both signs, then the range the
    // game's labels live in, densely.
    for (uint32_t i = 0; i < 4000; ++i) check(std::bit_cast<float>(i * 1073741u + 12345u));
    // The last pattern of the loop above is 3999 * 1073741 + 12345 = 4293902604, below 2 to the
    // 32nd, so nothing wraps. The patterns here begin at 0.0078125 and go up 4099 at a time to
    // about 0.0305.
    for (uint32_t i = 0; i < 4000; ++i) check(std::bit_cast<float>(0x3c000000u + i * 4099u));
    // Whole cents from 0 to 19.99, each as the float nearest to it.
    for (int cents = 0; cents < 2000; ++cents) check(static_cast<float>(cents) / 100.0f);
}
#endif

}  // namespace
}  // namespace stackshot::test
