#pragma once
// Leans a stickman with the runner's moving direction: forward motion about its
// local x, sideways motion about its local z, blended after every update.
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace stackshot {

class SlideMovement;

class LeanMovementDirection : public engine::Component {
public:
    float leanSpeed = 5;
    bool inverse = false;

    stackshot::SlideMovement* SlideMovement() const { return slideMovement; }
    void SetSlideMovement(stackshot::SlideMovement* movement) { slideMovement = movement; }
    engine::Vector2 LeanAngle() const { return leanAngle; }
    void SetLeanAngle(engine::Vector2 angle) { leanAngle = angle; }

    void Start() override;
    void LateUpdate() override;

private:
    stackshot::SlideMovement* slideMovement = nullptr;
    engine::Vector2 leanAngle{};
    engine::Vector3 startRotation{};
    engine::Vector3 additionalRotation{};
    engine::Vector3 newRotation{};
};

}  // namespace stackshot
