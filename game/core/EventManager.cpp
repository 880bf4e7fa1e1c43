#include "game/core/EventManager.h"

#include <stdexcept>
#include <string>

#include "game/core/GameWatch.h"

namespace stackshot {

engine::rx::Subject<engine::rx::Unit>& EventManager::GetEvent(GameEventType type) {
    for (auto& e : events)
        if (e.eventType == type) return *e.gameEvent;
    throw std::runtime_error("EventManager: no entry for event " + std::string(ToString(type)));
}

void EventManager::RaiseEvent(GameEventType type) {
    auto& subject = GetEvent(type);
    // The watch hears only what reaches the subscribers (a disposed subject
    // refuses the raise), and before them, so that nested raises keep their order.
    if (!subject.IsDisposed()) GameWatch::Current().Raised(type);
    subject.OnNext(engine::rx::Unit{});
}

void EventManager::SubscribeEvent(GameEventType type, std::function<void()> callback) {
    auto& subject = GetEvent(type);
    subject.Subscribe([callback](engine::rx::Unit) { callback(); });
    subscribedEvents.push_back(std::move(callback));
}

// Drops every subscription to the type, not just the caller's.
void EventManager::UnsubscribeEvent(GameEventType type) { GetEvent(type).Dispose(); }

void EventManager::OnDisable() {
    for (auto& e : events) e.gameEvent->Dispose();
}

void EventManager::AddEntryForEveryType() {
    for (int i = 0; i < kGameEventTypeCount; ++i) {
        GameEvents e;
        e.eventType = static_cast<GameEventType>(i);
        events.push_back(std::move(e));
    }
}

}  // namespace stackshot
