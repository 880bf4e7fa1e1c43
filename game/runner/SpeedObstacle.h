#pragma once
// A speed zone's visible band: its material and direction show whether the zone
// is faster or slower, and its texture scrolls once per frame. The material is
// shared, so every band that uses it scrolls with it.
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/seq/Sequence.h"

namespace engine {
class MeshRenderer;
}

namespace stackshot {

class SpeedObstacle : public engine::Component {
public:
    float speed = 0;  // only its sign is used
    engine::MeshRenderer* meshRenderer = nullptr;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::seq::Sequence Scroll();

    engine::Vector2 offset{};
};

}  // namespace stackshot
