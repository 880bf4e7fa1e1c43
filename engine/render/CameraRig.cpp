/*
 * Keeps the enabled rigs in a per-runtime registry and picks the live one by scanning it. Each
 * enabling takes a fresh, higher stamp, so switching a rig off and on puts it ahead of its equals
 * in priority.
 */
#include "engine/render/CameraRig.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"

namespace engine {

CameraRig* CameraRig::Live() {
    CameraRig* live = nullptr;
    for (CameraRig* rig : Runtime::Get<CameraRigRegistry>().rigs)
        if (!live || rig->priority > live->priority ||
            (rig->priority == live->priority && rig->enabledStamp_ > live->enabledStamp_))
            live = rig;
    return live;
}

void CameraRig::OnEnable() {
    auto& registry = Runtime::Get<CameraRigRegistry>();
    enabledStamp_ = registry.nextStamp++;
    registry.rigs.push_back(this);
}

void CameraRig::OnDisable() {
    auto& rigs = Runtime::Get<CameraRigRegistry>().rigs;
    rigs.erase(std::remove(rigs.begin(), rigs.end(), this), rigs.end());
}

}  // namespace engine
