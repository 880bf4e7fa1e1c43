#pragma once
// Drives the active body's state machine through its named parameters. Our
// controllers switch states only on triggers, so the handler itself moves each
// layer to the state its bool parameters name (the pose on layer 0, the firing
// loop on layer 1) whenever it changes one of them.
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace stackshot {

class Stickman;

class StickmanAnimatorHandler : public engine::Component {
public:
    void Init();
    // Follows the new body's state machine after a body switch.
    void Refresh();
    void LeaveCard();
    void Run();
    void Stop();
    void Fire(bool state);
    void UpdateLevel();
    void SetFireOffset(float offset);
    // Phase of the firing loop (whole part: completed loops); 0 when not firing.
    float GetFireNormalizedTime() const;

    engine::Animator* Animator() const { return animator; }

private:
    engine::Animator* ShownBodyAnimator() const;
    void CardPosition();
    void ApplyPose();
    void ApplyFire();

    Stickman* stickman = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace stackshot
