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
#include <ostream>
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

// Runs from level `first` (by index from 0) on a fresh progress file, `levels`
// of them in a row: each level on its own, and the ten in a row, where the tower
// grows and its weapons evolve as a player's do.
struct Runs {
    const char* name;
    int first;
    int levels;
};
void PrintTo(const Runs& runs, std::ostream* os) { *os << runs.name; }

class WholeLevelAllocationTest : public test::AutoplayFixture, public ::testing::WithParamInterface<Runs> {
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
    const Runs runs = GetParam();
    const int level = runs.first;
    engine::Prefs::SetInt("chapter", level / 5);
    engine::Prefs::SetInt("level", level % 5);
    engine::Prefs::SetInt("virtualLevel", level);
    // A player's file holds the keys a run stores once it has stored them; the
    // first write of a key ever makes its entry in the store.
    engine::Prefs::SetFloat("currency", 0);
    engine::Prefs::SetFloat("HIGHSCORE", 0);
    bool running = false, ended = false;
    int frames = 0, joins = 0, allocating = 0, firstAllocating = -1, endedRuns = 0;
    long worst = 0;
    Play(
        runs.levels,
        [&](GameEventType type) {
            if (type == GameEventType::GameStart) running = true, ended = false;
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
            if (ended && running) running = false, ++endedRuns;
        });
    EXPECT_EQ(endedRuns, runs.levels) << "runs that ended";
    ASSERT_GT(frames, runs.levels * 60 * 10) << "runs of at least 10 s";
    EXPECT_GT(joins, 0) << "no stickman joined the tower";
    EXPECT_EQ(allocating, 0) << "of " << frames << " running frames; the worst made " << worst
                             << " allocations; the first was frame " << firstAllocating
                             << " (STACKSHOT_ALLOC_TRACE=1 prints where)";
}

INSTANTIATE_TEST_SUITE_P(Levels, WholeLevelAllocationTest,
                         ::testing::Values(Runs{"Level1", 0, 1}, Runs{"Level2", 1, 1}, Runs{"Level3", 2, 1},
                                           Runs{"Level4", 3, 1}, Runs{"Level5", 4, 1}, Runs{"Level6", 5, 1},
                                           Runs{"Level7", 6, 1}, Runs{"Level8", 7, 1}, Runs{"Level9", 8, 1},
                                           Runs{"Level10", 9, 1}, Runs{"TenInARow", 0, 10}),
                         [](const ::testing::TestParamInfo<Runs>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stackshot::test
