// A preference kept in memory reads its store once and again only after its key
// changed there or another store was installed.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/prefs/CachedPref.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/CountingPrefsStore.h"

namespace stackshot::test {
using namespace engine;
namespace {
struct CachedPrefTest : ::testing::Test {
    Runtime rt;  // whose installed store Prefs reaches
    MemoryPrefsStore memory;
    CountingPrefsStore store{memory};
    CachedPref<int> level;
    void SetUp() override {
        store.SetInt("level", 3);
        store.SetInt("other", 1);
        Prefs::Install(&store);
    }
    void TearDown() override { Prefs::Install(nullptr); }
    int Reads() const { return store.counts().reads; }
};

TEST_F(CachedPrefTest, ReadsOnceWhileNothingChanges) {
    EXPECT_EQ(level.Get("level", 1), 3);
    const int reads = Reads();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(level.Get("level", 1), 3);
    store.SetInt("other", 2);  // another key
    store.SetFloat("levelx", 2);
    EXPECT_EQ(level.Get("level", 1), 3);
    EXPECT_EQ(Reads(), reads);
}

TEST_F(CachedPrefTest, ReadsAgainAfterItsKeyChanged) {
    struct Case {
        const char* what;
        std::function<void(CountingPrefsStore&)> change;
        int expected;
    };
    const Case cases[] = {
        {"set", [](CountingPrefsStore& s) { s.SetInt("level", 7); }, 7},
        {"set as another type", [](CountingPrefsStore& s) { s.SetString("level", "7"); }, 1},
        {"deleted", [](CountingPrefsStore& s) { s.DeleteKey("level"); }, 1},
        {"all deleted", [](CountingPrefsStore& s) { s.DeleteAll(); }, 1},
        {"set inside a group",
         [](CountingPrefsStore& s) {
             s.BeginGroup();
             s.SetInt("level", 9);
             s.EndGroup();
         },
         9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.SetInt("level", 3);
        EXPECT_EQ(level.Get("level", 1), 3);
        c.change(store);
        EXPECT_EQ(level.Get("level", 1), c.expected);
    }
}

TEST_F(CachedPrefTest, FollowsTheInstalledStoreAndTheKey) {
    EXPECT_EQ(level.Get("level", 1), 3);
    EXPECT_EQ(level.Get("other", 1), 1);
    {
        std::optional<MemoryPrefsStore> another;
        another.emplace().SetInt("level", 5);
        Prefs::Install(&*another);
        EXPECT_EQ(level.Get("level", 1), 5);
        // A store made where the last one was is still another store.
        another.emplace().SetInt("level", 6);
        EXPECT_EQ(level.Get("level", 1), 6);
        Prefs::Install(nullptr);
    }
    Prefs::Install(&store);
    EXPECT_EQ(level.Get("level", 1), 3);
}

// A store that hands its writes on marks the key in the store it writes to, so a
// copy read from that store directly sees them.
TEST_F(CachedPrefTest, SeesWritesMadeThroughAStoreThatHandsThemOn) {
    Prefs::Install(&memory);
    EXPECT_EQ(level.Get("level", 1), 3);
    store.SetInt("level", 8);
    EXPECT_EQ(level.Get("level", 1), 8);
}

}  // namespace
}  // namespace stackshot::test
