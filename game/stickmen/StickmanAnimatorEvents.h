#pragma once
// Sits beside a body's animator and hands the firing clip's "Ready" and
// "Fire" events to the stickman's shooting.
#include <string_view>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/scene/Component.h"

namespace stackshot {

class Stickman;

class StickmanAnimatorEvents : public engine::Component, public engine::AnimationEventReceiver {
public:
    void Ready();
    void Fire();

    void Start() override;
    void OnAnimationEvent(std::string_view function) override;

private:
    Stickman* Owner();
    Stickman* stickman = nullptr;
};

}  // namespace stackshot
