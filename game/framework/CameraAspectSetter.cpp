#include "game/framework/CameraAspectSetter.h"

#include "engine/channels/Variable.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace stackshot::framework {
namespace {
// The engine's camera takes its aspect from the screen unless it has a field of its
// own to override it; until it has, there is nothing to set.
template <class C>
bool SetAspect(C& camera, float value) {
    if constexpr (requires { camera.aspect = value; }) {
        camera.aspect = value;
        return true;
    } else {
        return false;
    }
}
}  // namespace

void CameraAspectSetter::Awake() {
    if (!camera) camera = gameObject().GetComponent<engine::Camera>();
    if (!camera || !aspect) {
        engine::Log::Error("CameraAspectSetter on " + gameObject().name() + ": no camera or no aspect variable");
        return;
    }
    if (!SetAspect(*camera, aspect->Value()))
        engine::Log::Warning("CameraAspectSetter: the camera follows the screen's aspect and cannot be given one");
}

}  // namespace stackshot::framework
