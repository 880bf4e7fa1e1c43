/*
 * Finds the runtime's main camera and converts between world space and screen pixels. Enabling and
 * disabling a camera edits a list held by a runtime service; main() reads that list first and goes
 * to the scenes only to settle a tie. Matrices are built from the transform and the public fields
 * at each call, so a changed field needs no refresh.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
// The runtime's active, enabled cameras (in no particular order), and the list
// the walk reuses: made with the runtime, so a lookup in a frame allocates nothing.
struct EnabledCameras {
    EnabledCameras() {
        cameras.reserve(8);
        found.reserve(16);
    }
    std::vector<Camera*> cameras;
    std::vector<Camera*> found;
};
}  // namespace

void Camera::OnEnable() { Runtime::Current().Service<EnabledCameras>().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(Runtime::Current().Service<EnabledCameras>().cameras, this); }

Camera* Camera::main() {
    Runtime& rt = Runtime::Current();
    EnabledCameras& enabled = rt.Service<EnabledCameras>();
    Camera* tagged = nullptr;
    int count = 0;
    for (Camera* cam : enabled.cameras)
        if (cam->gameObject().CompareTag(kMainTag)) {
            tagged = cam;
            // Two are enough to know that the list cannot decide, since its order is that of
            // enabling.
            if (++count > 1) break;
        }
    if (count < 2) return tagged;
    // Several: the first in hierarchy order decides, which only the walk knows.
    std::vector<Camera*>& found = enabled.found;
    SceneManager& scenes = rt.scenes();
    for (int i = 0; i < scenes.sceneCount(); ++i) {
        // Clearing keeps the capacity, so the list is reused from scene to scene.
        found.clear();
        scenes.GetSceneAt(i).FindObjectsOfType(found);
        for (Camera* cam : found)
            if (cam->IsActiveAndEnabled() && cam->gameObject().CompareTag(kMainTag)) return cam;
    }
    return nullptr;
}

float Camera::aspect() const {
    if (hasOwnAspect()) return ownAspect_;
    const Vector2 size = Screen::size();
    return size.y > 0 ? size.x / size.y : 1.0f;
}

bool Camera::SetAspect(float widthOverHeight) {
    // Zero must be refused as well, because an own aspect of 0 means the screen's is used.
    if (!std::isfinite(widthOverHeight) || !(widthOverHeight > 0)) return false;
    ownAspect_ = widthOverHeight;
    return true;
}

Matrix4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    return Matrix4::View(t.position(), t.rotation());
}

Matrix4 Camera::projectionMatrix(float aspect) const {
    return orthographic ? Matrix4::Orthographic(orthographicSize, aspect, nearClipPlane, farClipPlane)
                        : Matrix4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector2 size = Screen::size();
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector3 ndc = projectionMatrix().MultiplyPoint(view);
    // Maps -1..1 to 0..size: on a 1920 pixel wide screen, ndc.x 0 gives 960. View space has what
    // lies ahead at negative z, hence the sign change.
    return {(ndc.x + 1) * 0.5f * size.x, (ndc.y + 1) * 0.5f * size.y, -view.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector2 size = Screen::size();
    const float aspect = this->aspect();
    const float depth = screen.z;
    // Half the view's height at that depth: fixed when orthographic, growing with it otherwise.
    const float halfHeight = orthographic ? orthographicSize : depth * std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float ndcX = screen.x / size.x * 2 - 1;
    const float ndcY = screen.y / size.y * 2 - 1;
    // With orthographicSize 5 and aspect 2, the right edge (ndcX 1) lies 10 units to the side.
    // Depth stays positive here, as the object's own forward is +z.
    const Vector3 local{ndcX * halfHeight * aspect, ndcY * halfHeight, depth};
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

}  // namespace engine
