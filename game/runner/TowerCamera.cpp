#include "game/runner/TowerCamera.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/core/Tuning.h"
#include "game/stickmen/StickmanManager.h"

namespace stackshot {

void TowerCamera::CalculateTarget() {
    const StickmanManager* tower = StickmanManager::Instance();
    const float f = engine::Mathf::Clamp01(tower ? tower->TowerPercent() : 0);
    // With no target marker both ends are the start pose, so the fraction has no effect.
    const engine::Vector3 to = target ? target->localPosition() : startPosition;
    const engine::Quaternion toRotation = target ? target->localRotation() : startRotation;
    targetPosition = startPosition + (to - startPosition) * f;
    targetRotation = engine::Quaternion::Lerp(startRotation, toRotation, f);
}

void TowerCamera::Start() {
    tr = &transform();
    // Read in world space, applied in local space: both agree where the object
    // sits under an untransformed parent (the runner on its start line).
    startPosition = tr->position();
    startRotation = tr->rotation();
    CalculateTarget();
    tr->SetLocalPosition(targetPosition);
    tr->SetLocalRotation(targetRotation);
}

void TowerCamera::Update() {
    CalculateTarget();
    const float k = engine::Mathf::Clamp01(engine::Time::DeltaTime() * Tuning().CameraSpeed);
    tr->SetLocalPosition(tr->localPosition() + (targetPosition - tr->localPosition()) * k);
    tr->SetLocalRotation(engine::Quaternion::Lerp(tr->localRotation(), targetRotation, k));
}

}  // namespace stackshot
