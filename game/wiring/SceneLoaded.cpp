/*
 * Holds one SceneLoadWatcher subscription from OnEnable to OnDisable and filters by the mode that
 * the watcher works out from the scene count.
 */
#include "game/wiring/SceneLoaded.h"

#include "game/wiring/SceneLoadWatcher.h"

namespace stackshot::framework {

void SceneLoaded::OnEnable() {
    listening_ = SceneLoadWatcher::Current().Add([this](engine::Scene& scene, engine::LoadSceneMode mode) {
        if (mode == engine::LoadSceneMode::Additive) onHappened.Invoke(scene, mode);
    });
}

void SceneLoaded::OnDisable() {
    SceneLoadWatcher::Current().Remove(listening_);
    listening_ = 0;
}

}  // namespace stackshot::framework
