#pragma once
// The game-wide event bus. Each entry carries one event type through a subject
// without value; raising calls every subscriber synchronously, in subscription
// order. When the bus is disabled (its scene unloads) every subject is disposed,
// which drops all subscriptions at once. Every raise that reaches the
// subscribers is shown to the runtime's GameWatch first (a raise into a disposed
// bus is not).
#include <functional>
#include <memory>
#include <vector>

#include "engine/rx/Subject.h"
#include "game/core/GameEventType.h"
#include "game/core/MonoSingleton.h"

namespace stackshot {

struct GameEvents {
    std::shared_ptr<engine::rx::Subject<engine::rx::Unit>> gameEvent =
        std::make_shared<engine::rx::Subject<engine::rx::Unit>>();
    GameEventType eventType = GameEventType::GameStart;
};

class EventManager : public MonoSingleton<EventManager> {
public:
    std::vector<GameEvents> events;
    std::vector<std::function<void()>> subscribedEvents;

    // The subject of the first entry of this type. A type without an entry is a
    // configuration error: it throws, abandoning the calling step.
    engine::rx::Subject<engine::rx::Unit>& GetEvent(GameEventType type);
    void RaiseEvent(GameEventType type);
    void SubscribeEvent(GameEventType type, std::function<void()> callback);
    void UnsubscribeEvent(GameEventType type);

    void OnDisable() override;

    // One entry per event type, in number order.
    void AddEntryForEveryType();
};

}  // namespace stackshot
