/*
 * Keeps a static status in step with the run by writing it from four bus events. Awake puts it
 * back to Menu, then Start subscribes the handlers.
 */
#include "game/core/GameStatus.h"

#include "game/core/EventManager.h"

namespace stackshot {

void GameStatus::Awake() { currentStatus = GameStatusType::Menu; }

void GameStatus::Start() {
    auto* bus = EventManager::Instance();
    // The handlers capture nothing, because the status is static; they need no live component.
    bus->SubscribeEvent(GameEventType::GameStart, [] { currentStatus = GameStatusType::Game; });
    bus->SubscribeEvent(GameEventType::GameEnd, [] { currentStatus = GameStatusType::Finished; });
    bus->SubscribeEvent(GameEventType::MinigameEnter, [] { currentStatus = GameStatusType::MiniGame; });
    // Leaving a minigame leads to Game whatever the status was before it.
    bus->SubscribeEvent(GameEventType::MinigameExit, [] { currentStatus = GameStatusType::Game; });
}

const char* ToString(GameStatus::GameStatusType status) {
    switch (status) {
        case GameStatus::GameStatusType::Menu: return "Menu";
        case GameStatus::GameStatusType::Game: return "Game";
        case GameStatus::GameStatusType::MiniGame: return "MiniGame";
        case GameStatus::GameStatusType::Finished: return "Finished";
    }
    return "?";
}

}  // namespace stackshot
