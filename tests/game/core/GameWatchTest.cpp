/*
 * Checks what GameWatch reports to its observers and how long an observation lasts. Each Watch
 * call returns a handle that owns the watch: ending, moving or destroying the handle decides
 * whether the callback still runs. Raises come through the bus of BusWorld, panel changes from a
 * panel component, and shots and hits from ShotStats, with callbacks writing to one list so that
 * their order can be compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/core/EventManager.h"
#include "game/core/GameWatch.h"
#include "game/stickmen/ShotStats.h"
#include "game/ui/PanelBase.h"
#include "tests/game/core/BusWorld.h"

namespace stackshot::test {
namespace {

struct FailPanel : PanelBase {
    FailPanel() : PanelBase(PanelType::Fail) {}
};

struct GameWatchTest : BusWorld {
    // The runtime is a member of the base class, so it already exists when this reference is
    // bound.
    GameWatch& watch = rt.Service<GameWatch>();
    std::vector<std::string> seen;

    // The caller must keep the returned handle; dropping it ends the watch at once.
    GameWatch::Handle WatchAll() {
        return watch.WatchRaises([this](GameEventType t) { seen.push_back("raise " + std::string(ToString(t))); });
    }
};

TEST_F(GameWatchTest, AWatchSeesRaisesUntilItsHandleGoes) {
    {
        const GameWatch::Handle handle = WatchAll();
        bus->RaiseEvent(GameEventType::GameWon);
    }
    bus->RaiseEvent(GameEventType::GameLost);
    EXPECT_EQ(seen, std::vector<std::string>{"raise GameWon"});
}

// After the move, the watch belongs to the new handle and keeps its place in the order. Ending it
// there silences \"first\", so the second raise adds only \"second\".
TEST_F(GameWatchTest, WatchesRunInTheOrderTheyBeganAndAMovedHandleKeepsItsWatch) {
    GameWatch::Handle first = watch.WatchRaises([this](GameEventType) { seen.push_back("first"); });
    const GameWatch::Handle second = watch.WatchRaises([this](GameEventType) { seen.push_back("second"); });
    GameWatch::Handle moved = std::move(first);
    bus->RaiseEvent(GameEventType::GameWon);
    moved.End();
    bus->RaiseEvent(GameEventType::GameWon);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "second"}));
}

// Adding the panel to an active object already reports it as shown, and deactivating the object
// reports it as hidden. A null receiver stands for a shot fired, a type for what was hit; the hit
// does not raise the fired count.
TEST_F(GameWatchTest, PanelsShownAndHiddenAndShotsAndHitsAreSeen) {
    const GameWatch::Handle panels = watch.WatchPanels([this](PanelType type, bool shown) {
        seen.push_back(std::string(ToString(type)) + (shown ? " shown" : " hidden"));
    });
    const GameWatch::Handle shots = watch.WatchShots([this](const std::type_info* receiver) {
        seen.push_back(receiver ? "hit " + ShotStats::KindName(*receiver) : std::string("shot"));
    });
    auto& go = engine::GameObject::Create("Panel");
    go.AddComponent<FailPanel>();
    go.SetActive(false);
    ShotStats::Fired();
    ShotStats::Hit(typeid(FailPanel));
    EXPECT_EQ(seen, (std::vector<std::string>{"Fail shown", "Fail hidden", "shot", "hit FailPanel"}));
    EXPECT_EQ(ShotStats::FiredCount(), 1);
}

TEST(GameWatchLife, AHandleThatOutlivesItsRuntimeEndsNothing) {
    // Declared outside the block so that the runtime and its watch are destroyed first.
    GameWatch::Handle handle;
    {
        engine::Runtime rt;
        handle = rt.Service<GameWatch>().WatchRaises([](GameEventType) {});
    }
    handle.End();  // must not reach the destroyed watch (the sanitized build checks)
    SUCCEED();
}

}  // namespace
}  // namespace stackshot::test
