#pragma once
// Loads level scenes into the main scene and reloads the main scene. A data
// asset: the last load's results survive reloads until the next load.
#include "engine/assets/Asset.h"
#include "game/levels/LevelElements.h"
#include "game/levels/LevelSystem.h"
#include "game/levels/Zoning.h"

namespace engine {
class JsonReader;
class VoidEventChannel;
}  // namespace engine

namespace stackshot {

class LevelLoader : public engine::Asset {
public:
    static constexpr const char* MainSceneName = "Game";

    LevelSystem* levelSystem = nullptr;
    engine::VoidEventChannel* onNextLevelLoaded = nullptr;
    Zoning* zoning = nullptr;

    void LoadFirstLevel();
    void LoadNextLevel();
    void RestartLevel();
    void LoadPreviousLevel();

    const LevelElements& CurrentLevelElements() const { return currentLevelElements; }
    GameLevel* CurrentLevel() const { return currentLevel; }

private:
    void LoadLevel(int number, std::function<void(LevelElements)> onLoaded);
    void FinishLoad();
    void ReloadMainScene();
    void UnloadLevel(const LevelElements& elements);
    void ApplyZoning() {}

    LevelElements currentLevelElements;
    GameLevel* currentLevel = nullptr;
};

void LoadLevelLoader(LevelLoader& loader, engine::JsonReader& reader);

}  // namespace stackshot
