#include "game/wiring/SceneLoadWatcher.h"

#include "engine/runtime/Runtime.h"

namespace stackshot::framework {

SceneLoadWatcher::SceneLoadWatcher() {
    engine::SceneManager& scenes = engine::Runtime::Current().scenes();
    // The watcher lives as long as the runtime, which outlives every load.
    scenes.AddLoadedListener([this, &scenes](engine::Scene& scene) {
        const auto mode = scenes.sceneCount() > 1 ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single;
        listeners_.Call(scene, mode);
    });
}

SceneLoadWatcher& SceneLoadWatcher::Current() { return engine::Runtime::Current().Service<SceneLoadWatcher>(); }

}  // namespace stackshot::framework
