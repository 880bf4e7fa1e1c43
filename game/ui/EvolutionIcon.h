#pragma once
// The icons of the player's current and next stickman age (each in colour and
// greyed), refreshed on the first frame and after every evolution purchase.
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace stackshot {

class EvolutionIcon : public engine::Component {
public:
    engine::Image* currentImage = nullptr;
    engine::Image* nextImage = nullptr;
    engine::Image* disableCurrentImage = nullptr;
    engine::Image* disableNextImage = nullptr;

    void Start() override;
    void UpdateIcons();
};

}  // namespace stackshot
