/*
 * Carries a level's index, scene and environment root from the load to whoever asks for them
 * later.
 */
#pragma once
// What one level load produced. Fixed at construction.
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/levels/EnvironmentRoot.h"

namespace stackshot {

class LevelElements {
public:
    LevelElements() = default;
    LevelElements(int levelIndex, engine::Scene* scene, EnvironmentRoot* root)
        : levelIndex_(levelIndex), scene_(scene), environmentRoot_(root) {}

    engine::Scene* Scene() const { return scene_; }
    EnvironmentRoot* EnvironmentRootComponent() const { return environmentRoot_.Get(); }
    int LevelIndex() const { return levelIndex_; }

private:
    int levelIndex_ = 0;
    // Not owned, and null in a default-built object, so check it before use.
    engine::Scene* scene_ = nullptr;
    engine::Ref<EnvironmentRoot> environmentRoot_;
};

}  // namespace stackshot
