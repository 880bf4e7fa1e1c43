/*
 * Brings the current level's scene in beside the main scene, records its elements and level asset,
 * then announces it through the EventManager. Moving to another level only changes the level
 * system's position and reloads the main scene; the new level comes in when LoadFirstLevel runs
 * again, which LevelManager does on its first frame.
 */
#include "game/levels/LevelLoader.h"

#include "engine/assets/JsonReader.h"
#include "engine/channels/EventChannel.h"
#include "engine/runtime/Runtime.h"
#include "game/core/EventManager.h"
#include "game/levels/LevelExtensions.h"

namespace stackshot {

void LevelLoader::LoadFirstLevel() {
    // Scene numbers are one above the level index: index 0 gives "Level1". If that scene is
    // already open it is used as it is, and the event goes out within this call.
    int n = levelSystem->CurrentLevelIndex() + 1;
    auto& scenes = engine::Runtime::Current().scenes();
    if (auto* open = scenes.GetSceneByName(LevelExtensions::LevelSceneName(n))) {
        currentLevelElements = LevelExtensions::GetNextLevelElements(*open, n - 1);
        FinishLoad();
        return;
    }
    LoadLevel(n, [this](LevelElements elements) {
        currentLevelElements = std::move(elements);
        FinishLoad();
    });
}

// Both fields are set before the event is raised, so listeners can read them.
void LevelLoader::FinishLoad() {
    currentLevel = dynamic_cast<GameLevel*>(levelSystem->Current());
    EventManager::Instance()->RaiseEvent(GameEventType::LevelLoaded);
}

// With 4 scenes in the build, n = 3 is kept and n = 4 becomes 1; the callback gets the replaced
// number.
void LevelLoader::LoadLevel(int n, std::function<void(LevelElements)> onLoaded) {
    auto& scenes = engine::Runtime::Current().scenes();
    // Levels beyond the last level scene in the build are played with "Level1".
    if (scenes.sceneCountInBuildSettings() < n + 1) n = 1;
    if (scenes.GetSceneByName(LevelExtensions::LevelSceneName(n))) {
        if (auto* s = scenes.GetSceneByBuildIndex(n)) scenes.UnloadSceneAsync(s->name());
    }
    LevelExtensions::LoadLevelAsync(n, [n, onLoaded = std::move(onLoaded)](engine::Scene& scene) {
        onLoaded(LevelExtensions::GetNextLevelElements(scene, n));
    });
}

void LevelLoader::LoadNextLevel() {
    levelSystem->ProceedToNextLevel();
    ReloadMainScene();
}

void LevelLoader::RestartLevel() { ReloadMainScene(); }

void LevelLoader::LoadPreviousLevel() {
    levelSystem->ProceedToPreviousLevel();
    ReloadMainScene();
}

void LevelLoader::ReloadMainScene() {
    engine::Runtime::Current().scenes().LoadSceneAsync(MainSceneName, engine::LoadSceneMode::Single);
}

void LevelLoader::UnloadLevel(const LevelElements& elements) {
    auto& scenes = engine::Runtime::Current().scenes();
    if (elements.Scene() && scenes.GetSceneByName(elements.Scene()->name()))
        scenes.UnloadSceneAsync(elements.Scene()->name());
}

void LoadLevelLoader(LevelLoader& l, engine::JsonReader& r) {
    // The other methods use levelSystem without a null check, so it alone is not read as optional.
    r.Reference("levelSystem", l.levelSystem);
    r.OptionalReference("onNextLevelLoaded", l.onNextLevelLoaded);
    r.OptionalReference("zoning", l.zoning);
}

}  // namespace stackshot
