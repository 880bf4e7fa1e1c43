/*
 * Turns three bus events into calls on the reporter. The first enable subscribes one listener for
 * each event, and a listener looks up the handler and its reporter only when its event arrives.
 */
#include "game/services/AnalyticsHandler.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "game/core/EventManager.h"
#include "game/services/Reporter.h"

namespace stackshot {

void AnalyticsHandler::OnEnable() {
    if (subscribed) return;
    subscribed = true;
    if (!reporter) engine::Log::Error("AnalyticsHandler: no reporter set");
    auto* bus = EventManager::Instance();
    if (!bus) {
        engine::Log::Error("AnalyticsHandler: no event bus");
        return;
    }
    // The reporter in use is read at each event, so it may be exchanged meanwhile.
    engine::Ref<AnalyticsHandler> self(this);
    // Builds a listener from a pointer to a Reporter method. The methods are virtual, so the call
    // reaches the override of whichever reporter is set then.
    auto forward = [self](void (Reporter::*report)()) {
        return [self, report] {
            if (AnalyticsHandler* h = self.Get(); h && h->reporter) (h->reporter->*report)();
        };
    };
    bus->SubscribeEvent(GameEventType::GameStart, forward(&Reporter::OnGameStart));
    bus->SubscribeEvent(GameEventType::GameWon, forward(&Reporter::OnGameWon));
    bus->SubscribeEvent(GameEventType::GameLost, forward(&Reporter::OnGameLost));
}

}  // namespace stackshot
