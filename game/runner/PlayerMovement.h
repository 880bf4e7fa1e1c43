#pragma once
// A self-contained runner controller on the touch fingers: moves its own object
// forward, translates `root` sideways with dampening and tilts `model` with the
// finger. It runs from the run's start to its end and pauses while the player
// recoils from an obstacle.
#include "engine/input/FingerFilter.h"
#include "engine/math/Vector.h"
#include "engine/rx/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace stackshot {

class PlayerMovement : public engine::Component {
public:
    engine::Transform* root = nullptr;
    engine::Transform* model = nullptr;

    // For editor-wired calls.
    void UpdateSpeed(float amount) { currentSpeed += amount; }
    void ResetSpeed();
    void StartMove() { moveEnable = true; }
    void StopMove() { moveEnable = false; }

    float CurrentSpeed() const { return currentSpeed; }
    engine::Vector3 RemainingTranslation() const { return remainingTranslation; }

    void Start() override;

private:
    void StartMoveStream();
    void Step();
    void Tilt();

    engine::FingerFilter use{true};
    float currentSpeed = 0;
    bool moveEnable = true;
    engine::rx::Subscription moveDisposable;
    engine::Vector2 screenDelta{};
    engine::Vector3 currentPosition{};
    engine::Vector3 remainingTranslation{};
    engine::Vector3 newRemainingTranslation{};
    engine::Vector3 position{};
    float dampening = 0;
    float tiltVelocity = 0;
};

}  // namespace stackshot
