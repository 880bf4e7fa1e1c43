#include "game/wiring/ScreenRay.h"

#include <cmath>

#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace stackshot::framework {

Ray ScreenPointToRay(const engine::Camera& camera, engine::Vector2 screenPx) {
    const engine::Vector2 size = engine::Screen::size();
    const float aspect = camera.aspect();
    // The point in -1..1 of the view, then in the camera's own space (+z forward),
    // as the projection the renderer uses would map it.
    const float nx = screenPx.x / size.x * 2 - 1;
    const float ny = screenPx.y / size.y * 2 - 1;
    const engine::Transform& eye = camera.transform();
    const engine::Quaternion rotation = eye.rotation();
    if (camera.orthographic) {
        const engine::Vector3 local{nx * camera.orthographicSize * aspect, ny * camera.orthographicSize,
                                    camera.nearClipPlane};
        return {eye.position() + rotation * local, eye.forward()};
    }
    const float halfHeight = std::tan(camera.fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
    const engine::Vector3 local{nx * halfHeight * aspect, ny * halfHeight, 1};
    return {eye.position() + rotation * (local * camera.nearClipPlane), (rotation * local).Normalized()};
}

}  // namespace stackshot::framework
