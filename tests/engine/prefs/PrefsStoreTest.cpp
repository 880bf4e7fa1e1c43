// The contract every preference store keeps, run against each store.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/engine/assets/TempDir.h"

namespace stackshot::test {
using namespace engine;
namespace {

struct MemoryStore {
    std::unique_ptr<PrefsStore> Open() { return std::make_unique<MemoryPrefsStore>(); }
};
struct SqliteStore {
    test::TempDir dir;
    std::unique_ptr<PrefsStore> Open() { return std::make_unique<SqlitePrefsStore>(dir / "prefs.db"); }
};

template <class Factory>
class PrefsStoreTest : public testing::Test {
protected:
    // Declared before `store`, because members are built in order and destroyed in reverse: Open()
    // runs on a finished factory, and the store is gone before the TempDir it keeps its file in.
    Factory factory;
    std::unique_ptr<PrefsStore> store = factory.Open();
};
using Stores = testing::Types<MemoryStore, SqliteStore>;
// Each TYPED_TEST below runs once per factory with a fresh fixture, so it starts from a store of
// its own.
TYPED_TEST_SUITE(PrefsStoreTest, Stores);

TYPED_TEST(PrefsStoreTest, ValuesRoundTripExactly) {
    // `this->` is required: the base class depends on the template parameter, so a bare `store`
    // would not be looked up there.
    PrefsStore& store = *this->store;
    const int ints[] = {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    for (int value : ints) {
        store.SetInt("i", value);
        // The default 12345 is none of the values written, so a lost write cannot pass as a match.
        EXPECT_EQ(store.GetInt("i", 12345), value);
    }
    const float floats[] = {1.1f, -0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity()};
    for (float value : floats) {
        store.SetFloat("f", value);
        // The bits are compared because == takes -0.0f for 0.0f and would miss a dropped sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat("f", 7)), std::bit_cast<std::uint32_t>(value)) << value;
    }
    store.SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    // NaN equals nothing, not even itself, so only its being NaN is checked, not its payload.
    EXPECT_TRUE(std::isnan(store.GetFloat("f", 7)));

    // The length 10 (3 + 1 + 6) is given because building from the bare literal would stop at the
    // NUL after three characters.
    const std::string strings[] = {"", "h\xc3\xa9llo w\xc3\xb6rld", std::string("nul\0inside", 10), std::string(5000, 'x')};
    for (const std::string& value : strings) {
        store.SetString("s", value);
        EXPECT_EQ(store.GetString("s", "default"), value);
    }
}

TYPED_TEST(PrefsStoreTest, ReadingAnotherTypeOrAMissingKeyGivesTheDefault) {
    PrefsStore& store = *this->store;
    EXPECT_EQ(store.GetInt("missing", 9), 9);
    EXPECT_EQ(store.GetFloat("missing", 9.5f), 9.5f);
    EXPECT_EQ(store.GetString("missing", "d"), "d");

    store.SetInt("k", 3);
    // The stored int 3 is not converted to 3.0f, nor to "3" on the next line: a getter answers
    // only for its own type.
    EXPECT_EQ(store.GetFloat("k", 9.5f), 9.5f);
    EXPECT_EQ(store.GetString("k", "d"), "d");
    store.SetString("k", "3");  // a write with another type replaces the type too
    EXPECT_EQ(store.GetInt("k", 9), 9);
    EXPECT_EQ(store.GetString("k", "d"), "3");
    store.SetFloat("k", 3);
    EXPECT_EQ(store.GetInt("k", 9), 9);
    EXPECT_EQ(store.GetFloat("k", 9.5f), 3.0f);
}

TYPED_TEST(PrefsStoreTest, DeletesKeys) {
    PrefsStore& store = *this->store;
    store.SetInt("a", 1);
    store.SetString("b", "x");
    EXPECT_TRUE(store.HasKey("a"));
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", 5), 5);
    EXPECT_TRUE(store.HasKey("b"));
    // Deleting a key that was never set must be accepted quietly.
    store.DeleteKey("never-set");
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_TRUE(store.Entries().empty());
}

TYPED_TEST(PrefsStoreTest, EntriesAreSortedByKeyBytesWithTheirTypes) {
    PrefsStore& store = *this->store;
    // Keys go in out of order, so that a store listing them in insertion order fails.
    store.SetString("\xc3\xa4", "umlaut");  // bytes above ASCII sort last
    store.SetInt("b", 2);
    store.SetFloat("B", 0.5f);  // upper case before lower case
    store.SetInt("a b", 3);
    store.SetInt("a", 1);
    store.SetInt("", 0);

    const auto entries = store.Entries();
    // Fatal on purpose: the loop below indexes `keys` by the number of entries, and a seventh
    // would read past the array.
    ASSERT_EQ(entries.size(), 6u);
    // By first byte: B is 0x42, a is 0x61, b is 0x62 and the umlaut starts with 0xc3; "a" precedes
    // "a b" as its prefix.
    const std::string keys[] = {"", "B", "a", "a b", "b", "\xc3\xa4"};
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].key, keys[i]);
    EXPECT_EQ(entries[1].Type(), PrefsType::Float);
    EXPECT_EQ(std::get<float>(entries[1].value), 0.5f);
    EXPECT_EQ(entries[4].Type(), PrefsType::Int);
    EXPECT_EQ(std::get<int>(entries[4].value), 2);
    EXPECT_EQ(entries[5].Type(), PrefsType::String);
    EXPECT_EQ(std::get<std::string>(entries[5].value), "umlaut");
}

TYPED_TEST(PrefsStoreTest, KeysAreDataNotSyntax) {
    PrefsStore& store = *this->store;
    const std::string keys[] = {"it's", "\"quoted\"", "x'); DROP TABLE prefs; --", "?1", "100%", "a_c", ";"};
    // Each key stores its own index, so two keys taken for one another show up as a wrong number.
    for (std::size_t i = 0; i < std::size(keys); ++i) store.SetInt(keys[i], static_cast<int>(i));
    for (std::size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(store.GetInt(keys[i], -1), static_cast<int>(i)) << keys[i];
    EXPECT_EQ(store.Entries().size(), std::size(keys));
    // Wildcards of LIKE match nothing but themselves.
    EXPECT_FALSE(store.HasKey("100"));
    // Taken as a pattern, the stored "a_c" would match "abc", just as "100%" would match "100".
    EXPECT_FALSE(store.HasKey("abc"));
    // As a pattern this would delete "a_c"; as a plain key it matches nothing.
    store.DeleteKey("a%");
    EXPECT_TRUE(store.HasKey("a_c"));
}

}  // namespace
}  // namespace stackshot::test
