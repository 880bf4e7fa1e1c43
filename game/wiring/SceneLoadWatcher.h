#pragma once
// Tells listeners of every finished scene load of one runtime, with the load's
// mode (Runtime::Service<SceneLoadWatcher>()).
//
// The scene manager reports a load without its mode. A single-mode load unloads
// every other scene first, so a load that leaves more than one scene loaded was
// additive; an additive load into an empty runtime reads as single, which it
// equals in every respect.
#include <functional>

#include "engine/base/ListenerList.h"
#include "engine/scene/SceneManager.h"

namespace stackshot::framework {

class SceneLoadWatcher {
public:
    using Listener = std::function<void(engine::Scene&, engine::LoadSceneMode)>;

    SceneLoadWatcher();  // on the current runtime
    SceneLoadWatcher(const SceneLoadWatcher&) = delete;
    SceneLoadWatcher& operator=(const SceneLoadWatcher&) = delete;

    static SceneLoadWatcher& Current();

    engine::ListenerId Add(Listener listener) { return listeners_.Add(std::move(listener)); }
    void Remove(engine::ListenerId id) { listeners_.Remove(id); }

private:
    engine::ListenerList<engine::Scene&, engine::LoadSceneMode> listeners_;
};

}  // namespace stackshot::framework
