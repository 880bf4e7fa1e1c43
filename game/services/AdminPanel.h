#pragma once
// The hidden developer panel. While it is enabled, its button turns the frame-rate
// display on for good: the switch is stored and the display shown at once. Its
// close button, or a tap anywhere beside its buttons, closes it again.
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
    engine::Button* closeButton = nullptr;
    engine::Button* backdrop = nullptr;  // the panel's own surface: a tap beside the buttons
    std::string fpsKey = FPSContainer::kSwitchKey;

    void Awake() override;
    void ActivateFPS();
    void Close();
};

}  // namespace stackshot
