#pragma once
// The runner's movement: forward along +z with a start-up ramp, sideways with
// the finger between two limits, and an optional speed-zone override. Others
// follow the resulting moving direction (the stickmen's lean, the tower's sway).
#include <functional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace stackshot {

class SlideMovement : public engine::Component {
public:
    float forwardSpeed = 0;
    float sensitivity = 0;
    float acceleration = 1;
    engine::Vector2 sideLimits{};
    bool forward = false;
    bool slide = false;
    bool hasAnimation = false;
    engine::Animator* animator = nullptr;
    std::string movingAnimationName;
    std::string stoppingAnimationName;
    bool lookRotation = false;
    engine::Transform* lookTransform = nullptr;
    float lookSpeed = 0;
    std::function<void(bool forward, bool slide)> OnChange;

    // Speed-zone state: while overrideSpeed is set, newSpeed replaces forwardSpeed.
    bool overrideSpeed = false;
    float newSpeed = 0;

    void Run() { Run(true, true); }
    void Run(bool forward, bool slide);
    void OverrideSpeed(float speed) {
        newSpeed = speed;
        overrideSpeed = true;
    }
    void ClearOverride() { overrideSpeed = false; }
    void LookRotation(engine::Transform& transform, float speed) {
        lookTransform = &transform;
        lookSpeed = speed;
    }
    engine::Vector3 MovingDirection() const { return movingDirection; }
    // The ramp factor: grows from 0 to (a little above) 1 once per object life.
    float Ramp() const { return a; }

    void Update() override;

private:
    float a = 0;
    engine::Vector3 targetPosition{};
    engine::Vector3 movingDirection{};
    float movementSpeed = 0;
};

}  // namespace stackshot
