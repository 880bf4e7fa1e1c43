/*
 * Exercises the event bus that BusWorld puts into the \"Game\" scene: the order of delivery,
 * nested raises, errors for types that cannot be raised, and what is left after the scene unloads.
 * Most tests subscribe lambdas that record their calls, raise events and compare the record. The
 * last two step the runtime as well, since their components act from within a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EventManager.h"
#include "game/core/GameStatus.h"
#include "game/core/GameWatch.h"
#include "tests/game/core/BusWorld.h"

namespace stackshot::test {
namespace {

struct EventBusTest : BusWorld {};

TEST_F(EventBusTest, CallbacksRunSynchronouslyInSubscriptionOrderAndTwiceWhenSubscribedTwice) {
    std::vector<std::string> calls;
    // Held in one function object so that the very same callback can be subscribed twice.
    std::function<void()> a = [&] { calls.push_back("a"); };
    bus->SubscribeEvent(GameEventType::GameWon, a);
    bus->SubscribeEvent(GameEventType::GameWon, [&] { calls.push_back("b"); });
    bus->SubscribeEvent(GameEventType::GameWon, a);
    bus->RaiseEvent(GameEventType::GameWon);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
    // The repeated callback counts as a subscription of its own; duplicates are not merged.
    EXPECT_EQ(bus->subscribedEvents.size(), 3u);
}

// A raise made inside a callback is delivered in full before the outer raise goes on, so \"end\"
// comes between the two GameWon callbacks instead of after them.
TEST_F(EventBusTest, NestedRaisesRunDepthFirst) {
    std::vector<std::string> calls;
    bus->SubscribeEvent(GameEventType::GameWon, [&] {
        calls.push_back("won-1");
        bus->RaiseEvent(GameEventType::GameEnd);
    });
    bus->SubscribeEvent(GameEventType::GameWon, [&] { calls.push_back("won-2"); });
    bus->SubscribeEvent(GameEventType::GameEnd, [&] { calls.push_back("end"); });
    bus->RaiseEvent(GameEventType::GameWon);
    EXPECT_EQ(calls, (std::vector<std::string>{"won-1", "end", "won-2"}));
}

TEST_F(EventBusTest, UnsubscribedTypeIsAnErrorWhileOthersStillDeliver) {
    int won = 0, lost = 0;
    bus->SubscribeEvent(GameEventType::GameWon, [&] { ++won; });
    bus->SubscribeEvent(GameEventType::GameLost, [&] { ++lost; });
    // Unsubscribing names only a type, not a callback, and closes that type: both raising it and
    // subscribing to it again throw afterwards, while GameLost is unaffected.
    bus->UnsubscribeEvent(GameEventType::GameWon);
    EXPECT_ANY_THROW(bus->RaiseEvent(GameEventType::GameWon));
    EXPECT_ANY_THROW(bus->SubscribeEvent(GameEventType::GameWon, [] {}));
    bus->RaiseEvent(GameEventType::GameLost);
    EXPECT_EQ(won, 0);
    EXPECT_EQ(lost, 1);
}

TEST_F(EventBusTest, TheRaiseObserverSeesOnlyRaisesThatAreDelivered) {
    std::vector<GameEventType> seen;
    // The handle has to stay in scope for the whole test, because the watch lasts only as long as
    // it does.
    const GameWatch::Handle watching = GameWatch::Current().WatchRaises([&](GameEventType t) { seen.push_back(t); });
    bus->UnsubscribeEvent(GameEventType::MinigameExit);
    // This raise throws before the observer is told, so only GameLost ends up in the list.
    EXPECT_ANY_THROW(bus->RaiseEvent(GameEventType::MinigameExit));
    bus->RaiseEvent(GameEventType::GameLost);
    EXPECT_EQ(seen, std::vector<GameEventType>{GameEventType::GameLost});
}

TEST_F(EventBusTest, TypeWithoutEntryIsAConfigurationError) {
    // The enum value serves as the index, which relies on AddEntryForEveryType having added the
    // entries in enum order.
    bus->events.erase(bus->events.begin() + static_cast<int>(GameEventType::StickmanRemoved));
    EXPECT_ANY_THROW(bus->RaiseEvent(GameEventType::StickmanRemoved));
    // With its entry, StickmanRemoved is valid and calls nobody.
    bus->events.push_back(GameEvents{});
    bus->events.back().eventType = GameEventType::StickmanRemoved;
    EXPECT_NO_THROW(bus->RaiseEvent(GameEventType::StickmanRemoved));
}

// With two entries for GameStart, subscribing and raising must both settle on the earlier one.
// Were they to pick different entries, the callback would never hear the raise.
TEST_F(EventBusTest, FirstEntryOfATypeWins) {
    GameEvents extra;
    extra.eventType = GameEventType::GameStart;
    bus->events.push_back(extra);
    int first = 0;
    bus->SubscribeEvent(GameEventType::GameStart, [&] { ++first; });
    // Fires the added entry's subject directly, past the bus; the count staying 0 proves that the
    // subscription went to the first entry.
    bus->events.back().gameEvent->OnNext({});
    EXPECT_EQ(first, 0);
    bus->RaiseEvent(GameEventType::GameStart);
    EXPECT_EQ(first, 1);
}

TEST_F(EventBusTest, UnloadingTheSceneDropsEverySubscription) {
    int calls = 0;
    bus->SubscribeEvent(GameEventType::GameStart, [&] { ++calls; });
    // The subject is held apart from the bus so that it can still be called once the scene and the
    // bus have gone. It then throws instead of running the old callback.
    auto subject = bus->events.front().gameEvent;
    rt.scenes().UnloadAll();
    EXPECT_ANY_THROW(subject->OnNext({}));
    EXPECT_EQ(calls, 0);
}

// The raise in Start throws because its entry has been erased. The exception ends that Start,
// leaving after false, but is logged inside Step and does not reach the test.
TEST_F(EventBusTest, FailingStepIsAbandonedAndLoggedWhileTheFrameGoesOn) {
    struct Raiser : engine::Component {
        bool after = false;
        void Start() override {
            EventManager::Instance()->RaiseEvent(GameEventType::StickmanRemoved);
            after = true;
        }
    };
    bus->events.erase(bus->events.begin() + static_cast<int>(GameEventType::StickmanRemoved));
    auto& raiser = engine::GameObject::Create("r").AddComponent<Raiser>();
    engine::LogCapture log;
    rt.Step(0.016f);
    EXPECT_FALSE(raiser.after);
    EXPECT_TRUE(log.Contains("StickmanRemoved"));
}

// The status is set from the latest event alone, without regard to the current status. Hence
// MinigameExit after GameEnd leads from Finished back to Game, and the next GameEnd to Finished
// again.
TEST_F(EventBusTest, StatusFollowsTheLatestEventWithoutGuards) {
    engine::GameObject::Create("Status").AddComponent<GameStatus>();
    using S = GameStatus::GameStatusType;
    EXPECT_EQ(GameStatus::CurrentStatus(), S::Menu);
    rt.Step(0.016f);  // subscribes on its first frame
    struct Case {
        GameEventType event;
        S expected;
    } cases[] = {{GameEventType::GameStart, S::Game},    {GameEventType::MinigameEnter, S::MiniGame},
                 {GameEventType::MinigameExit, S::Game}, {GameEventType::GameEnd, S::Finished},
                 {GameEventType::MinigameExit, S::Game}, {GameEventType::GameEnd, S::Finished}};
    for (auto& c : cases) {
        bus->RaiseEvent(c.event);
        EXPECT_EQ(GameStatus::CurrentStatus(), c.expected) << ToString(c.event);
    }
}

}  // namespace
}  // namespace stackshot::test
