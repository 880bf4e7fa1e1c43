#pragma once
// The tower's one aim point. Every frame of a run a single ray goes straight
// ahead from the tower, as far as its top (longest-reaching) stickman can
// shoot, and the first thing it meets on the target layers becomes the
// predicted target. A stickman whose range reaches it aims there; any other
// aims at the ground at its own range straight ahead.
#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/MonoSingleton.h"

namespace stackshot {

class TargetPredictor : public MonoSingleton<TargetPredictor> {
public:
    engine::Vector3 offset{};  // the ray's origin relative to the predictor

    engine::Vector3 EstimatedTarget() const { return estimatedTarget; }
    bool IsHitting() const { return isHitting; }
    engine::Vector3 OriginPoint() const;
    bool Predicting() const { return predict; }

    // The aim point for a shooter reaching `range`.
    engine::Vector3 GetTargetPoint(float range) const;
    // One ray up to `reach`; the frame step passes the top stickman's range.
    void PredictAlong(float reach);

    void Start() override;
    void Update() override;

private:
    struct Ray {
        engine::Vector3 origin, direction;
    };

    void StartPredicting() { predict = true; }
    void StopPredicting() { predict = false; }
    void PredictTarget();

    engine::Vector3 estimatedTarget{};
    bool isHitting = false;
    Ray ray{};
    engine::RaycastHit hit{};
    bool predict = false;
};

}  // namespace stackshot
