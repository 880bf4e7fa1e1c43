/*
 * Presses are heard from OnEnable until OnDisable, and Pressed turns each primary one into a
 * single ray cast from the main camera.
 */
#include "game/wiring/OnClick.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/wiring/ScreenRay.h"

namespace stackshot::framework {

void OnClick::OnEnable() {
    listening_ = engine::Input::Current().AddFingerDownListener([this](engine::Finger& f) { Pressed(f); });
}

void OnClick::OnDisable() {
    engine::Input::Current().RemoveFingerDownListener(listening_);
    listening_ = 0;
}

void OnClick::Pressed(const engine::Finger& finger) {
    if (finger.index != engine::Input::kPrimary) return;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const Ray ray = ScreenPointToRay(*camera, finger.screenPosition);
    engine::RaycastHit hit;
    // The ray starts on the near plane, so planes at 1 and 101 leave 100 to search.
    const float reach = camera->farClipPlane - camera->nearClipPlane;
    // Objects are compared, not colliders, so a hit on any collider of this object counts.
    if (engine::Physics::Raycast(ray.origin, ray.direction, reach, hit) && &hit.collider->gameObject() == &gameObject())
        onClicked.Invoke();
}

}  // namespace stackshot::framework
