/*
 * Raises the bus events that open and close a run. Once a win or loss has been raised in full, a
 * flag drops later ones until StartGame clears it.
 */
#include "game/core/GameManager.h"

#include "game/core/EventManager.h"

namespace stackshot {

void GameManager::StartGame() {
    // Listeners of GameStart still see the previous run's flag.
    EventManager::Instance()->RaiseEvent(GameEventType::GameStart);
    isGameEnded = false;
}

void GameManager::WinGame() {
    if (isGameEnded) return;
    EventManager::Instance()->RaiseEvent(GameEventType::GameWon);
    // The outcome goes out before the GameEnd that both outcomes share.
    EventManager::Instance()->RaiseEvent(GameEventType::GameEnd);
    isGameEnded = true;
}

void GameManager::LoseGame() {
    if (isGameEnded) return;
    EventManager::Instance()->RaiseEvent(GameEventType::GameLost);
    EventManager::Instance()->RaiseEvent(GameEventType::GameEnd);
    isGameEnded = true;
}

}  // namespace stackshot
