#pragma once
// Something a user interface draws: a tint, and whether it takes raycasts
// (blocks touches and can be hit by them).
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
};

}  // namespace engine
