#pragma once
#include <functional>

#include "game/levels/LevelElements.h"

namespace stackshot {

struct LevelExtensions {
    // The first root object of the scene that carries an EnvironmentRoot.
    static LevelElements GetNextLevelElements(engine::Scene& scene, int index);
    // Adds "Level{index}" to the loaded scenes; calls back with it once it is in.
    static void LoadLevelAsync(int index, std::function<void(engine::Scene&)> onCompleted);
    static std::string LevelSceneName(int index) { return "Level" + std::to_string(index); }
};

}  // namespace stackshot
