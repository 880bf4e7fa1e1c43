// Play reaches the preference store only to store a change: over a whole run of
// the real game, on the real SQLite store, no frame reads it and no frame
// writes a value the store already holds.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/support/AutoplayFixture.h"
#include "tests/support/CountingPrefsStore.h"
#include "tests/support/Process.h"

namespace stackshot::test {
namespace {

struct StoreCallsInPlayTest : test::AutoplayFixture {};

TEST_F(StoreCallsInPlayTest, ARunReadsNothingAndWritesOnlyChanges) {
    engine::SqlitePrefsStore file(test::MakeTempDir("store-calls") + "/prefs.db");
    // The counting store stands in front of the SQLite one, so the calls made through Prefs can be
    // compared frame by frame.
    test::CountingPrefsStore store(file);
    engine::Prefs::Install(&store);
    bool running = false;
    int frames = 0, framesWithCalls = 0, framesWithChanges = 0;
    test::CountingPrefsStore::Counts before, run;
    std::map<std::string, int> readKeys;
    const int won = Play(
        2,
        [&](GameEventType type) {
            // Only frames between GameStart and the end of a run are judged; loading and the time
            // between runs may use the store freely.
            if (type == GameEventType::GameStart) running = true;
            if (type == GameEventType::GameWon || type == GameEventType::GameLost) running = false;
        },
        [&] {
            // The counts are running totals, so a frame's own calls are the difference from the
            // reading taken at the previous frame.
            const auto now = store.counts();
            if (running) {
                ++frames;
                const int reads = now.reads - before.reads, writes = now.writes - before.writes;
                const int changes = now.changes - before.changes;
                run.reads += reads;
                run.writes += writes;
                run.changes += changes;
                if (reads + writes > 0) ++framesWithCalls;
                if (changes > 0) ++framesWithChanges;
                if (reads > 0) ++readKeys[store.lastKey()];
            }
            // Updated outside a run too; otherwise the calls made between runs would all be
            // charged to the first frame of the next one.
            before = now;
        });
    // The counting store is a local of this test, so Prefs must stop pointing at it before it is
    // destroyed.
    engine::Prefs::Install(&prefs);
    EXPECT_EQ(won, 2);
    EXPECT_GT(frames, 2 * 60 * 15) << "two runs of at least 15 s";
    EXPECT_EQ(run.reads, 0) << "the last key read in the first frame that read: "
                            << (readKeys.empty() ? "" : readKeys.begin()->first);
    for (const auto& [key, n] : readKeys) ADD_FAILURE() << n << " frames read, last \"" << key << "\"";
    EXPECT_EQ(run.writes, run.changes) << "a write of a value already stored";
    // The totals above could match while a frame only read; this requires that each frame which
    // touched the store also changed something.
    EXPECT_EQ(framesWithCalls, framesWithChanges);
    EXPECT_GT(run.changes, 0) << "the runs earned money";
    // For 1800 frames, for example, at most 179 may call the store.
    EXPECT_LT(framesWithCalls * 10, frames) << "nine frames in ten store nothing";
}

}  // namespace
}  // namespace stackshot::test
