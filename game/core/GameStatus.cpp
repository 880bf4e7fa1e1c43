/*
 * Keeps one status value per runtime and moves it as events arrive on the bus. Awake puts it back
 * to Menu, Start subscribes the four transitions, and CurrentStatus reads the value without
 * needing a component.
 */
#include "game/core/GameStatus.h"

#include "engine/runtime/Runtime.h"
#include "game/core/EventManager.h"

namespace stackshot {
namespace {
struct RuntimeStatus {
    GameStatus::GameStatusType value = GameStatus::GameStatusType::Menu;
};
void Set(GameStatus::GameStatusType status) { engine::Runtime::Get<RuntimeStatus>().value = status; }
}  // namespace

GameStatus::GameStatusType GameStatus::CurrentStatus() { return engine::Runtime::Get<RuntimeStatus>().value; }

void GameStatus::Awake() { Set(GameStatusType::Menu); }

void GameStatus::Start() {
    auto* bus = EventManager::Instance();
    // The handlers capture nothing and write through the current runtime, so they hold no pointer
    // to this component.
    bus->SubscribeEvent(GameEventType::GameStart, [] { Set(GameStatusType::Game); });
    bus->SubscribeEvent(GameEventType::GameEnd, [] { Set(GameStatusType::Finished); });
    bus->SubscribeEvent(GameEventType::MinigameEnter, [] { Set(GameStatusType::MiniGame); });
    bus->SubscribeEvent(GameEventType::MinigameExit, [] { Set(GameStatusType::Game); });
}

const char* ToString(GameStatus::GameStatusType status) {
    switch (status) {
        case GameStatus::GameStatusType::Menu: return "Menu";
        case GameStatus::GameStatusType::Game: return "Game";
        case GameStatus::GameStatusType::MiniGame: return "MiniGame";
        case GameStatus::GameStatusType::Finished: return "Finished";
    }
    // Reached only by a number outside the enum, such as one cast from an int.
    return "?";
}

}  // namespace stackshot
