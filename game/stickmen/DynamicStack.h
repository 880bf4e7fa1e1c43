#pragma once
// Leans a fixed list of transforms with the runner's moving direction, each
// one a little more than the one before, for a swaying tower.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace stackshot {

class SlideMovement;

class DynamicStack : public engine::Component {
public:
    std::vector<engine::Transform*> stack;
    stackshot::SlideMovement* slideMovement = nullptr;
    float leanSpeed = 5;
    engine::Vector2 leanAngle{};           // x: forward movement, y: sideways movement
    engine::Vector2 leanAngleIncrement{};  // extra degrees per index
    bool inverse = false;

    stackshot::SlideMovement* SlideMovement() const { return slideMovement; }
    const std::vector<engine::Transform*>& Stack() const { return stack; }

    // Setup helper: every transform below this one, in hierarchy order.
    void GetCilds();

    void Start() override;
    void LateUpdate() override;

private:
    engine::Transform* tr = nullptr;
    engine::Vector3 movingDirection{};
    std::vector<engine::Vector3> startRotations;
    engine::Vector3 additionalRotation{}, newRotation{};
};

}  // namespace stackshot
