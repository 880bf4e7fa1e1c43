#pragma once
// Shown before a run. Once the level is in, a finger press that did not start
// on the user interface starts the run.
#include "engine/input/FingerFilter.h"
#include "engine/input/Touch.h"
#include "game/ui/PanelBase.h"

namespace engine {
class TweenAnimation;
class Transform;
}  // namespace engine

namespace stackshot {

class MainMenuPanel : public PanelBase {
public:
    MainMenuPanel() : PanelBase(PanelType::Main) {}

    engine::TweenAnimation* fadeAnimation = nullptr;
    engine::Transform* upgradePanel = nullptr;
    engine::FingerFilter filter{/*ignoreStartedOverGui=*/true};

    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnFingerDown(engine::Finger& finger);
    engine::ListenerId fingerListener_ = 0;
};

}  // namespace stackshot
