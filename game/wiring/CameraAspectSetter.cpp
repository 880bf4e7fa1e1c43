#include "game/wiring/CameraAspectSetter.h"

#include <string>

#include "engine/channels/Variable.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace stackshot::framework {

void CameraAspectSetter::Awake() {
    if (!camera) camera = gameObject().GetComponent<engine::Camera>();
    if (!camera || !aspect) {
        engine::Log::Error("CameraAspectSetter on " + gameObject().name() + ": no camera or no aspect variable");
        return;
    }
    // A zero or negative aspect would turn the picture inside out: the camera keeps the screen's.
    if (!camera->SetAspect(aspect->Value()))
        engine::Log::Error("CameraAspectSetter on " + gameObject().name() + ": the aspect must be a positive number, not " +
                           std::to_string(aspect->Value()));
}

}  // namespace stackshot::framework
