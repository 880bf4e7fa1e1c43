// A running level's frames, between pickups and contacts, allocate nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/core/Random.h"
#include "game/runner/Player.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/GameFixture.h"

namespace stackshot::test {
namespace {

using SteadyFrameAllocationTest = test::GameFixture;

TEST_F(SteadyFrameAllocationTest, ARunningLevelAllocatesNothingPerFrame) {
    ASSERT_TRUE(test::AllocationScope::counting());
    Boot();
    UntilLevelLoaded();
    Tap({360, 900});
    // Up to speed, past the first level's minigame payout (stickmen joining and
    // their first shots may still grow a pool's or a sequence list's storage once)
    // and long enough for the pools to be in use.
    Seconds(14.5f);
    // Count frame by frame: frames with a contact (a pickup's label) may
    // allocate; the others, the steady state, must not.
    int steady = 0, quiet = 0;
    for (int i = 0; i < 100; ++i) {
        size_t before = raised.size();
        test::AllocationScope scope;
        rt->Step(1.0f / 60.0f);
        if (raised.size() != before) continue;
        ++quiet;
        steady += scope.count() == 0;
    }
    ASSERT_GT(quiet, 60);
    EXPECT_EQ(steady, quiet);
}

// Counts the contacts of the runner's own trigger (pickups, obstacles, gates)
// as they begin and end: a contact that the runner's reaction ends at once
// (a pickup switched off) reaches this listener as its end only.
struct RunnerContacts : engine::Component {
    int count = 0;
    void OnTriggerEnter(engine::Collider&) override { ++count; }
    void OnTriggerExit(engine::Collider&) override { ++count; }
};

// What the game has stored, to tell the frames that changed it (a new high
// score, money): those are events of the game, like a pickup.
std::vector<std::pair<std::string, engine::PrefsValue>> Stored(engine::MemoryPrefsStore& prefs) {
    std::vector<std::pair<std::string, engine::PrefsValue>> out;
    for (auto& e : prefs.Entries()) out.emplace_back(e.key, e.value);
    return out;
}

// A whole run of a level, from a second after the start to the finish (or the
// loss): every frame in which the runner touches nothing, no game event is
// raised and nothing is stored allocates nothing, whatever the bullets hit
// meanwhile. The tower runs straight ahead, so it
// shoots at whatever lies in the middle of the track: gates, stacks, evolve
// objects, cards, enemies, the finish field.
class WholeLevelAllocationTest : public test::GameFixture, public ::testing::WithParamInterface<int> {};

TEST_P(WholeLevelAllocationTest, EveryQuietFrameOfTheRunAllocatesNothing) {
    ASSERT_TRUE(test::AllocationScope::counting());
    prefs.SetInt("level", GetParam());
    Random::Seed(1);  // as a session does before it starts
    Boot();
    UntilLevelLoaded();
    Tap({360, 900});
    Seconds(1);
    ASSERT_NE(Player::Instance(), nullptr);
    auto& contacts = Player::Instance()->gameObject().AddComponent<RunnerContacts>();
    int quiet = 0, allocating = 0;
    long worst = 0;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        const size_t before = raised.size();
        const int touched = contacts.count;
        const auto stored = Stored(prefs);
        long count = 0;
        {
            test::AllocationScope scope;
            rt->Step(1.0f / 60.0f);
            count = scope.count();
        }
        if (Raised(GameEventType::ReachedFinish) + Raised(GameEventType::GameWon) + Raised(GameEventType::GameLost) > 0)
            break;
        if (raised.size() != before || contacts.count != touched || Stored(prefs) != stored) continue;
        ++quiet;
        if (count > 0) ++allocating, worst = std::max(worst, count);
    }
    EXPECT_GT(Raised(GameEventType::ReachedFinish) + Raised(GameEventType::GameWon) + Raised(GameEventType::GameLost), 0)
        << "the run did not end";
    ASSERT_GT(quiet, 500);
    EXPECT_EQ(allocating, 0) << "of " << quiet << " quiet frames; the worst made " << worst << " allocations; contacts "
                             << contacts.count;
}

// The first chapter's levels, by index from 0: gates, amphora stacks, evolve
// objects, cards, enemies and the finish field among them.
INSTANTIATE_TEST_SUITE_P(Levels, WholeLevelAllocationTest, ::testing::Values(0, 1, 2, 3, 4));

}  // namespace
}  // namespace stackshot::test
