/*
 * Checks that the static Prefs calls reach the installed store, by writing through Prefs and
 * reading the store directly. Installing null then moves them to a separate fallback store.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"

namespace stackshot::test {
using namespace engine;
namespace {

TEST(Prefs, ForwardsToTheInstalledStoreAndFallsBackToMemory) {
    Runtime rt;
    MemoryPrefsStore installed;
    Prefs::Install(&installed);
    Prefs::SetInt("level", 4);
    Prefs::SetFloat("volume", 0.5f);
    Prefs::SetString("name", "Bo");
    EXPECT_EQ(installed.GetInt("level"), 4);
    EXPECT_EQ(installed.GetFloat("volume"), 0.5f);
    EXPECT_EQ(installed.GetString("name"), "Bo");
    EXPECT_EQ(Prefs::GetInt("level"), 4);
    EXPECT_EQ(Prefs::GetString("missing", "d"), "d");
    Prefs::DeleteKey("level");
    EXPECT_FALSE(installed.HasKey("level"));

    Prefs::Install(nullptr);
    EXPECT_NE(&Prefs::Store(), &installed);
    // "name" was never deleted from `installed`, so its absence here shows that the fallback does
    // not take over old values.
    EXPECT_FALSE(Prefs::HasKey("name"));
    Prefs::SetInt("fallback", 1);
    EXPECT_EQ(Prefs::GetInt("fallback"), 1);
    EXPECT_FALSE(installed.HasKey("fallback"));
    Prefs::DeleteKey("fallback");
}

}  // namespace
}  // namespace stackshot::test
