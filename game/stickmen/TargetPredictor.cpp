/*
 * Keeps one shared target estimate and answers each shooter from it according to range. GameStart
 * switches the per-frame ray on and GameEnd switches it off, leaving the last result in place.
 * GetTargetPoint casts nothing itself; it only reads what the latest ray left.
 */
#include "game/stickmen/TargetPredictor.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/core/EventManager.h"
#include "game/core/Tuning.h"
#include "game/stickmen/Stickman.h"
#include "game/stickmen/StickmanManager.h"

namespace stackshot {

engine::Vector3 TargetPredictor::OriginPoint() const { return transform().position() + offset; }

void TargetPredictor::Start() {
    if (EventManager* bus = EventManager::Instance()) {
        bus->SubscribeEvent(GameEventType::GameStart, [this] { StartPredicting(); });
        bus->SubscribeEvent(GameEventType::GameEnd, [this] { StopPredicting(); });
    }
}

void TargetPredictor::Update() {
    if (predict) PredictTarget();
}

void TargetPredictor::PredictTarget() {
    StickmanManager* tower = StickmanManager::Instance();
    if (!tower || !tower->HaveStickman()) {
        // Clearing the flag makes GetTargetPoint fall back to the ground point while the tower is
        // empty.
        isHitting = false;
        return;
    }
    PredictAlong(tower->TopStickman()->Range());
}

void TargetPredictor::PredictAlong(float reach) {
    ray = {OriginPoint(), engine::Vector3::Forward()};
    const GameConfig& config = Tuning();
    const engine::LayerMask layers = config.TargetPrecitionLayers;
    isHitting = engine::Physics::Raycast(ray.origin, ray.direction, reach, hit, layers);
    if (!isHitting) return;  // the last estimate stays
    const bool atCenter = config.TargetCenter;
    const engine::Vector3 p = atCenter ? hit.collider->transform().position() : hit.point;
    const engine::Vector3 shift = config.DestinationOffset;
    // Always at the aiming height: the offset's own height is not used.
    estimatedTarget = {p.x + shift.x, config.DestinationHeight, p.z + shift.z};
}

engine::Vector3 TargetPredictor::GetTargetPoint(float range) const {
    const engine::Vector3 origin = OriginPoint();
    // The distance is measured in space, height included. With a target 12 away, a range of 15
    // aims at it, while a range of 10 aims at the ground 10 ahead.
    if (isHitting && engine::Vector3::Distance(origin, estimatedTarget) <= range) return estimatedTarget;
    const engine::Vector3 ground = origin + engine::Vector3::Forward() * range;
    return {ground.x, 0, ground.z};
}

}  // namespace stackshot
