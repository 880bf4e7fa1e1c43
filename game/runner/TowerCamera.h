#pragma once
// Pulls its object back as the tower grows: between the pose it starts in (one
// stickman) and the `target` marker's local pose (a full tower), in proportion
// to the tower's fullness, followed smoothly at GameConfig.CameraSpeed.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace stackshot {

class TowerCamera : public engine::Component {
public:
    engine::Transform* target = nullptr;  // its local pose is the full tower's
    engine::Transform* Target = nullptr;  // unused by the game

    void Start() override;
    void Update() override;

private:
    void CalculateTarget();

    engine::Vector3 startPosition{};
    engine::Quaternion startRotation{};
    engine::Vector3 targetPosition{};
    engine::Quaternion targetRotation{};
    engine::Transform* tr = nullptr;
};

}  // namespace stackshot
