#pragma once
// Starts the level load on its first frame and offers next and restart.
#include "game/core/MonoSingleton.h"
#include "game/levels/LevelLoader.h"

namespace stackshot {

class LevelManager : public MonoSingleton<LevelManager> {
public:
    LevelLoader* levelLoader = nullptr;
    GameLevelSystem* levelSystem = nullptr;

    void Start() override { levelLoader->LoadFirstLevel(); }
    void LoadNextLevel() { levelLoader->LoadNextLevel(); }
    void RestartLevel() { levelLoader->RestartLevel(); }
    int GetCurrentLevelIndex() const { return levelSystem->VirtualLevelIndexForUI() + 1; }
    GameLevel* GetCurrentLevel() const { return dynamic_cast<GameLevel*>(levelSystem->Current()); }
};

}  // namespace stackshot
