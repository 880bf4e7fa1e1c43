// Every frame of a level while it runs allocates nothing: from the frame the
// run starts in to the frame it is won or lost, played by the autoplay, with
// pickups, obstacles, cards, gates, enemies, the finish field, the stored
// money and high score and the analytics reports (written to a real log) in
// it, and stickmen joining the tower (cards, minigame payouts). The pools,
// texts, buffers and sequence room are made at the level's load. The autoplay
// steers around obstacles and knock-back pads; runs held in one lane meet them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/runner/Player.h"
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

class CountingGame : public test::AutoplayFixture {
protected:
    void SetUp() override {
        AutoplayFixture::SetUp();
        // The real store: a stored change is written through to its file in the frame.
        dir = MakeTempDir("alloc-prefs");
        store = std::make_unique<engine::SqlitePrefsStore>(dir + "/prefs.db");
        engine::Prefs::Install(store.get());
        KestunReporter::SetLogPath(dir + "/analytics.jsonl");
    }
    void TearDown() override {
        engine::Prefs::Install(&prefs);
        KestunReporter::SetLogPath("");
        store.reset();
        // Gone after each case: folders left behind would collide with the names
        // a later run's mkdtemp tries, where its random source repeats (wasm).
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
        AutoplayFixture::TearDown();
    }
    void StepFrame(float dt) override {
        const AllocationScope scope;
        rt->Step(dt);
        lastStep = scope.count();
    }

    // The level to play next (by index from 0) on the progress file; the money and
    // the high score are left unstored, as on a fresh install.
    static void StoreLevel(int level) {
        engine::Prefs::SetInt("chapter", level / 5);
        engine::Prefs::SetInt("level", level % 5);
        engine::Prefs::SetInt("virtualLevel", level);
    }

    std::string dir;  // the progress file and the analytics log
    std::unique_ptr<engine::SqlitePrefsStore> store;
    long lastStep = 0;
};

class WholeLevelAllocationTest : public CountingGame, public ::testing::WithParamInterface<Runs> {};

TEST_P(WholeLevelAllocationTest, EveryRunningFrameAllocatesNothing) {
    ASSERT_TRUE(AllocationScope::counting());
    const Runs runs = GetParam();
    const int level = runs.first;
    StoreLevel(level);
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

// A run of one level with the finger held down from the menu on, steering the
// runner into one lane and keeping it there: through the obstacles and pads in it.
struct Lane {
    const char* name;
    int level;
    float x;
    int obstacles;  // hits at least
    int throws;     // knock-backs by pads at least
};
void PrintTo(const Lane& lane, std::ostream* os) { *os << lane.name; }

class LaneAllocationTest : public CountingGame, public ::testing::WithParamInterface<Lane> {};

TEST_P(LaneAllocationTest, EveryRunningFrameAllocatesNothing) {
    ASSERT_TRUE(AllocationScope::counting());
    const Lane lane = GetParam();
    StoreLevel(lane.level);
    bool running = false, ended = false;
    const GameWatch::Handle watch = rt->Service<GameWatch>().WatchRaises([&](GameEventType type) {
        if (type == GameEventType::GameStart) running = true;
        if (type == GameEventType::GameWon || type == GameEventType::GameLost) ended = true;
    });
    Boot();
    UntilLevelLoaded(120);
    Frames(45);  // the menu settles
    auto& input = rt->Service<engine::Input>();
    engine::Vector2 finger{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
    input.PointerDown(finger);
    int frames = 0, allocating = 0, firstAllocating = -1, hits = 0, throws = 0;
    long worst = 0;
    bool wasHit = false, wasThrown = false;
    float lastZ = 0;
    for (long frame = 0; frame < 300L * 60 && !ended; ++frame) {
        const Player* player = Player::Instance();
        ASSERT_NE(player, nullptr);
        const engine::Vector3 at = player->transform().position();
        // A few pixels a frame towards the lane (a pixel moves the runner to the right).
        finger.x += engine::Mathf::Clamp((lane.x - at.x) * 20.0f, -6.0f, 6.0f);
        input.PointerMove(finger);
        StepFrame(1.0f / 60.0f);
        if (!running) continue;
        ++frames;
        if (lastStep > 0) {
            if (firstAllocating < 0) firstAllocating = frames;
            ++allocating;
            worst = std::max(worst, lastStep);
        }
        const bool hit = player->IsObstacleHit();
        const float z = player->transform().position().z;
        const bool thrown = !hit && z < lastZ;  // carried back with no obstacle hit: a pad
        hits += hit && !wasHit;
        throws += thrown && !wasThrown;
        wasHit = hit, wasThrown = thrown, lastZ = z;
    }
    EXPECT_TRUE(ended) << "the run did not end";
    EXPECT_GE(hits, lane.obstacles) << "obstacle hits";
    EXPECT_GE(throws, lane.throws) << "knock-backs";
    EXPECT_EQ(allocating, 0) << "of " << frames << " running frames; the worst made " << worst
                             << " allocations; the first was frame " << firstAllocating
                             << " (STACKSHOT_ALLOC_TRACE=1 prints where)";
}

INSTANTIATE_TEST_SUITE_P(Lanes, LaneAllocationTest,
                         ::testing::Values(Lane{"Level1Right", 0, 2, 1, 0}, Lane{"Level4Middle", 3, 0, 0, 1},
                                           Lane{"Level5Left", 4, -2.5f, 1, 0}, Lane{"Level5Right", 4, 2.5f, 1, 0}),
                         [](const ::testing::TestParamInfo<Lane>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stackshot::test
