#pragma once
// While enabled, each scene loaded additively (a level into the main scene) calls
// `onHappened` with the scene and the mode; single-mode loads are ignored.
#include "engine/base/ListenerList.h"
#include "engine/base/Event.h"
#include "engine/scene/SceneManager.h"
#include "game/wiring/EventRaiser.h"

namespace stackshot::framework {

class SceneLoaded : public EventRaiser {
public:
    engine::Event<engine::Scene&, engine::LoadSceneMode> onHappened;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ListenerId listening_ = 0;
};

}  // namespace stackshot::framework
