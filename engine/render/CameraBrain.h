#pragma once
// Sits on a camera and moves it to the live CameraRig after every per-frame
// update. When the live rig changes, the camera blends from where it was (or
// from the previous rig, which may still be moving with its parent) to the new rig over the
// new rig's blendTime, easing in and out; a blend time of 0 cuts.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class Camera;
class CameraRig;

class CameraBrain : public Component {
public:
    CameraRig* LiveRig() const { return live_.Get(); }
    bool IsBlending() const { return blendDuration_ > 0 && blendElapsed_ < blendDuration_; }

    void Awake() override;
    void LateUpdate() override;

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        float fieldOfView;
    };
    Pose PoseOf(const CameraRig& rig, float ownFieldOfView) const;
    Pose CurrentPose() const;
    void Apply(const Pose& pose);

    Camera* camera_ = nullptr;
    Ref<CameraRig> live_;
    Ref<CameraRig> from_;  // the rig being blended away from, while it exists
    Pose fromPose_{};      // its pose (the camera's when there is no such rig)
    float blendElapsed_ = 0;
    float blendDuration_ = 0;
};

}  // namespace engine
