#pragma once
// The hidden developer panel. While it is enabled, its button turns the frame-rate
// display on for good: the switch is stored and the display shown at once.
#include <string>

#include "engine/scene/Component.h"
#include "game/services/FPSContainer.h"

namespace engine {
class Button;
}

namespace stackshot {

class AdminPanel : public engine::Component {
public:
    engine::Button* activateFPS = nullptr;
    std::string fpsKey = FPSContainer::kSwitchKey;

    void Awake() override;
    void ActivateFPS();
};

}  // namespace stackshot
