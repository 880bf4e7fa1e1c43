// The page's preference snapshot: every value comes back as it went in, and a
// damaged snapshot is refused whole. Browser build only (the suite under node).
#include "engine/platform/web/PrefsSnapshot.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

namespace stackshot::test {
using engine::platform::web::DecodePrefs;
using engine::platform::web::EncodePrefs;
using engine::platform::web::PrefsMap;

namespace {

TEST(PrefsSnapshot, EveryValueComesBackExactly) {
    // The literal picks the stored type: 12 is an int and 1457.25f a float.
    const PrefsMap values = {
        {"level", 12},
        {"min", std::numeric_limits<int>::min()},
        {"currency", 1457.25f},
        {"negative zero", -0.0f},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"empty", std::string()},
        {"text", std::string("two words, 100% sure\nand a line")},
        {std::string("odd key %\x01\xff", 8), std::string("bytes \x00\x7f\xc3\xa9", 10)},
    };
    std::string text;
    EncodePrefs(values, text);
    // The values include a line break, a zero byte and bytes above 0x7f, so the encoder has to
    // escape what falls outside this range.
    for (unsigned char c : text) EXPECT_TRUE(c == '\n' || (c >= ' ' && c <= '~')) << "not printable ASCII: " << int(c);
    PrefsMap back;
    std::string error;
    ASSERT_TRUE(DecodePrefs(text, back, error)) << error;
    // Together with the lookup of every key below, equal sizes rule out extra entries.
    ASSERT_EQ(back.size(), values.size());
    for (const auto& [key, value] : values) {
        ASSERT_TRUE(back.contains(key)) << key;
        const auto& got = back.at(key);
        // The type must survive as well as the value. Stopping here on a mismatch also keeps
        // std::get<float> from throwing.
        ASSERT_EQ(got.index(), value.index()) << key;
        // Floats are compared by their bits, because NaN is not equal to itself and -0.0 equals
        // 0.0, so == would fail the one and miss a lost sign on the other.
        if (const float* f = std::get_if<float>(&value))
            EXPECT_EQ(std::bit_cast<uint32_t>(std::get<float>(got)), std::bit_cast<uint32_t>(*f)) << key;
        else EXPECT_EQ(got, value) << key;
    }
}

TEST(PrefsSnapshot, ADamagedSnapshotIsRefusedWholeNamingItsLine) {
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"empty", "", "empty"},
        {"another item", "{\"level\": 3}\n", "line 1: not a preference snapshot"},
        {"cut short", "stackshot-prefs 1\ni level 3\ni chap", "line 3: cut short"},
        {"an unknown type", "stackshot-prefs 1\ni level 3\nx level 3\n", "line 3: not an entry"},
        {"not a number", "stackshot-prefs 1\ni level three\n", "line 2: not an entry"},
        {"a bad escape", "stackshot-prefs 1\ns name a%G1\n", "line 2: not an entry"},
        {"an escape cut short", "stackshot-prefs 1\ns name a%4\n", "line 2: not an entry"},
        {"no value", "stackshot-prefs 1\ni level\n", "line 2: not an entry"},
    };
    for (const Case& c : cases) {
        // Holds an entry beforehand to show that a refusal leaves the caller's map alone. Some
        // cases have a good "level" entry ahead of the bad line, and that must not slip in either.
        PrefsMap kept = {{"kept", 1}};
        std::string error;
        EXPECT_FALSE(DecodePrefs(c.text, kept, error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
        EXPECT_EQ(kept, (PrefsMap{{"kept", 1}})) << c.what;
    }
}

}  // namespace
}  // namespace stackshot::test
