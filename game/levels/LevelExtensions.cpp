/*
 * Adds a level scene by number without blocking and wraps a loaded scene with its environment
 * root, which is null when no root object carries one.
 */
#include "game/levels/LevelExtensions.h"

#include "engine/runtime/Runtime.h"

namespace stackshot {

LevelElements LevelExtensions::GetNextLevelElements(engine::Scene& scene, int index) {
    for (auto* root : scene.GetRootGameObjects())
        if (auto* env = root->GetComponent<EnvironmentRoot>()) return LevelElements(index, &scene, env);
    return LevelElements(index, &scene, nullptr);
}

void LevelExtensions::LoadLevelAsync(int index, std::function<void(engine::Scene&)> onCompleted) {
    std::string name = LevelSceneName(index);
    auto& scenes = engine::Runtime::Current().scenes();
    auto op = scenes.LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    if (!op) return;  // the engine has reported the missing scene
    // The name and callback are held by value because the load may finish after this function has
    // returned; if no scene has that name by then, the callback is never called.
    op->OnCompleted([name, onCompleted = std::move(onCompleted)](engine::AsyncOperation&) {
        if (auto* scene = engine::Runtime::Current().scenes().GetSceneByName(name)) onCompleted(*scene);
    });
}

}  // namespace stackshot
