#pragma once
// Holds the developer frame-rate display. The display is shown once the
// developer switch has been turned on, and from then on in every later run.
#include "game/core/MonoSingleton.h"

namespace engine {
class GameObject;
}

namespace stackshot {

class FPSContainer : public MonoSingleton<FPSContainer> {
public:
    // The stored switch: 1 shows the display.
    static constexpr const char* kSwitchKey = "FPSCounter";

    engine::GameObject* root = nullptr;

    void OnEnable() override;
};

}  // namespace stackshot
