#pragma once
// The number of free places in the tower: capacity − stickmen + addition.
// Refreshed shortly after it initialises and whenever the capacity changes or
// a minigame area is entered. May be negative.
#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace stackshot {

class CapacityValueText : public engine::Component {
public:
    int32_t addition = 0;

    void Awake() override;
    void UpdateText();

private:
    engine::Text* textMesh = nullptr;
    int shown = 0;
    bool hasShown = false;
};

}  // namespace stackshot
