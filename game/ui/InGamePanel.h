#pragma once
// The run's panel: level number, evolution bar, restart button.
#include "game/ui/PanelBase.h"

namespace engine {
class Text;
class Slider;
class Transform;
}  // namespace engine

namespace stackshot {

class InGamePanel : public PanelBase {
public:
    InGamePanel() : PanelBase(PanelType::InGame) {}

    engine::Text* levelText = nullptr;
    engine::Slider* evolveBarFillImage = nullptr;
    engine::Transform* evolveBarHandle = nullptr;
    engine::Transform* EvolveBarHandle() const { return evolveBarHandle; }

    void OnEnable() override;
    void RestartLevel();
    // The evolution bar: the handler's progress towards its current threshold.
    void SetEvolveBar();

private:
    bool subscribed = false;
};

// The evolution bar handle of the in-game panel the UI manager holds; null
// without a manager, a panel or a handle.
engine::Transform* InGameEvolveBarHandle();

}  // namespace stackshot
