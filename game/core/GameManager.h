#pragma once
// The only place that starts, wins or loses a run. A data asset, so its flag
// survives reloads of the main scene: every run ends at most once.
#include "game/core/SingletonScriptableObject.h"

namespace stackshot {

class GameManager : public SingletonScriptableObject<GameManager> {
public:
    void StartGame();
    void WinGame();
    void LoseGame();
    bool IsGameEnded() const { return isGameEnded; }

private:
    bool isGameEnded = false;
};

}  // namespace stackshot
