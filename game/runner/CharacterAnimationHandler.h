#pragma once
// Starts the character's run animation when the run starts.
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace stackshot {

class CharacterAnimationHandler : public engine::Component {
public:
    engine::Animator* animator = nullptr;

    void Start() override;
};

}  // namespace stackshot
