#include "engine/render/CameraBrain.h"

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

void CameraBrain::Awake() { camera_ = gameObject().GetComponent<Camera>(); }

CameraBrain::Pose CameraBrain::PoseOf(const CameraRig& rig, float ownFieldOfView) const {
    const Transform& t = rig.transform();
    return {t.position(), t.rotation(), rig.fieldOfView > 0 ? rig.fieldOfView : ownFieldOfView};
}

CameraBrain::Pose CameraBrain::CurrentPose() const {
    const Transform& t = transform();
    return {t.position(), t.rotation(), camera_ ? camera_->fieldOfView : 60};
}

void CameraBrain::Apply(const Pose& pose) {
    Transform& t = transform();
    t.SetPosition(pose.position);
    t.SetRotation(pose.rotation);
    if (camera_) camera_->fieldOfView = pose.fieldOfView;
}

void CameraBrain::LateUpdate() {
    CameraRig* rig = CameraRig::Live();
    if (!rig) return;  // nothing to show: the camera stays where it is
    if (rig != live_.Get()) {
        CameraRig* previous = live_.Get();
        const bool first = !previous && !from_;
        from_ = previous;
        fromPose_ = CurrentPose();
        live_ = rig;
        blendElapsed_ = 0;
        blendDuration_ = first ? 0 : rig->blendTime;  // the first rig is simply taken
    }
    // A rig without a field of view of its own keeps the one the camera had.
    const Pose target = PoseOf(*rig, fromPose_.fieldOfView);
    if (!IsBlending()) {
        Apply(target);
        return;
    }
    blendElapsed_ += Time::DeltaTime();
    // A switched-off rig still rides with its parent, so the blend leaves from where it is now.
    if (CameraRig* from = from_.Get()) fromPose_ = PoseOf(*from, fromPose_.fieldOfView);
    const float t = Mathf::Clamp01(blendElapsed_ / blendDuration_);
    const float w = t * t * (3 - 2 * t);
    Apply({Vector3::Lerp(fromPose_.position, target.position, w), Quaternion::Lerp(fromPose_.rotation, target.rotation, w),
           fromPose_.fieldOfView + (target.fieldOfView - fromPose_.fieldOfView) * w});
}

}  // namespace engine
