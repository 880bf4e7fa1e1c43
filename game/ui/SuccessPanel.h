#pragma once
// After a win: the continue button goes on to the next level.
#include "engine/math/Vector.h"
#include "game/ui/PanelBase.h"

namespace engine {
class TweenAnimation;
class Transform;
}  // namespace engine

namespace stackshot {

class SuccessPanel : public PanelBase {
public:
    SuccessPanel() : PanelBase(PanelType::Success) {}

    engine::TweenAnimation* fadeAnimation = nullptr;
    engine::Transform* levelCompletedText = nullptr;
    engine::Transform* headerContainer = nullptr;
    engine::Vector3 headerContainerDefaultPos{};

    void OnEnable() override;
    void ContinueButtonClicked();
    void OnFadeComplete();
};

class FailPanel : public PanelBase {
public:
    FailPanel() : PanelBase(PanelType::Fail) {}

    engine::TweenAnimation* fadeAnimation = nullptr;

    void RestartButtonClicked();
    void OnFadeComplete();
};

}  // namespace stackshot
