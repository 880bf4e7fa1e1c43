// Every frame of a level while it runs allocates nothing: from the frame the
// run starts in to the frame it is won or lost, played by the autoplay, with
// pickups, obstacles, cards, gates, enemies, the finish field, the stored
// money and high score and the analytics reports (written to a real log) in
// it, and stickmen joining the tower (cards, minigame payouts). The pools,
// texts, buffers and sequence room are made at the level's load.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/services/KestunReporter.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/AutoplayFixture.h"
#include "tests/support/Process.h"

namespace stackshot::test {
namespace {

class WholeLevelAllocationTest : public test::AutoplayFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        AutoplayFixture::SetUp();
        // The real store: a stored change is written through to its file in the frame.
        store = std::make_unique<engine::SqlitePrefsStore>(MakeTempDir("alloc-prefs") + "/prefs.db");
        engine::Prefs::Install(store.get());
        logPath =
            (std::filesystem::temp_directory_path() / ("stackshot-alloc-analytics-" + std::to_string(::getpid()) + ".jsonl"))
                .string();
        KestunReporter::SetLogPath(logPath);
    }
    void TearDown() override {
        engine::Prefs::Install(&prefs);
        KestunReporter::SetLogPath("");
        std::filesystem::remove(logPath);
        AutoplayFixture::TearDown();
    }
    void StepFrame(float dt) override {
        const AllocationScope scope;
        rt->Step(dt);
        lastStep = scope.count();
    }

    std::unique_ptr<engine::SqlitePrefsStore> store;
    std::string logPath;
    long lastStep = 0;
};

TEST_P(WholeLevelAllocationTest, EveryRunningFrameAllocatesNothing) {
    ASSERT_TRUE(AllocationScope::counting());
    // Level k of the ten, from a fresh progress file.
    const int level = GetParam();
    engine::Prefs::SetInt("chapter", level / 5);
    engine::Prefs::SetInt("level", level % 5);
    engine::Prefs::SetInt("virtualLevel", level);
    // A player's file holds the keys a run stores once it has stored them; the
    // first write of a key ever makes its entry in the store.
    engine::Prefs::SetFloat("currency", 0);
    engine::Prefs::SetFloat("HIGHSCORE", 0);
    bool running = false, ended = false;
    int frames = 0, joins = 0, allocating = 0, firstAllocating = -1;
    long worst = 0;
    Play(
        1,
        [&](GameEventType type) {
            if (type == GameEventType::GameStart) running = true;
            if (type == GameEventType::GameWon || type == GameEventType::GameLost) ended = true;
            if (type == GameEventType::StickmanAdded && running) ++joins;
        },
        [&] {
            if (running) {
                ++frames;
                if (lastStep > 0) {
                    if (firstAllocating < 0) firstAllocating = frames;
                    ++allocating;
                    worst = std::max(worst, lastStep);
                }
            }
            if (ended) running = false;
        });
    EXPECT_TRUE(ended) << "the run did not end";
    ASSERT_GT(frames, 60 * 10) << "a run of at least 10 s";
    EXPECT_GT(joins, 0) << "no stickman joined the tower in the run";
    EXPECT_EQ(allocating, 0) << "of " << frames << " running frames; the worst made " << worst
                             << " allocations; the first was frame " << firstAllocating
                             << " (STACKSHOT_ALLOC_TRACE=1 prints where)";
}

// The ten levels of the shipped content, by index from 0.
INSTANTIATE_TEST_SUITE_P(Levels, WholeLevelAllocationTest, ::testing::Range(0, 10));

}  // namespace
}  // namespace stackshot::test
