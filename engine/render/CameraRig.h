#pragma once
// A virtual camera: a scene object whose pose (and optional field of view)
// defines a view. It drives nothing itself; the main camera's CameraBrain shows
// the live rig: the active, enabled rig of the highest priority, the most
// recently enabled one among equals.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class CameraRig : public Component {
public:
    int priority = 10;
    float fieldOfView = 0;   // degrees; 0 keeps the camera's own
    float blendTime = 0.8f;  // seconds to blend into this rig when it goes live; 0 cuts

    uint64_t enabledStamp() const { return enabledStamp_; }

    // The live rig of the current runtime, or null when no rig is active.
    static CameraRig* Live();

    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t enabledStamp_ = 0;
};

// The enabled rigs of one runtime, in enabling order.
struct CameraRigRegistry {
    CameraRigRegistry() { rigs.reserve(8); }
    std::vector<CameraRig*> rigs;
    uint64_t nextStamp = 1;
};

}  // namespace engine
