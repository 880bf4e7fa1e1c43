#pragma once
// A light. A directional light shines along its object's forward (+z); a point
// light from its object's position, fading out at `range`.
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LightType { Directional, Point };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1;
    float range = 10;  // point lights only
    bool castShadows = false;
};

}  // namespace engine
