#include "game/behaviours/LookAtCamera.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace stackshot {

// Our canvases are screen-space only, so there is no world camera to hand a
// canvas on this object; looking once is all the first frame does.
void LookAtCamera::Start() { Look(); }

void LookAtCamera::Look() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 offset = transform().position() - camera->transform().position();
    engine::Vector3 d = offset.Magnitude() < 0.00001f ? engine::Vector3::Zero() : offset.Normalized();
    if (!x) d.x = 0;
    if (!y) d.y = 0;
    if (!z) d.z = 0;
    if (d == engine::Vector3::Zero()) return;
    dir = d;

    engine::Vector3 angles = engine::Quaternion::LookRotation(d).EulerAngles();
    if (limit) {
        angles.x = engine::Mathf::Clamp(angles.x, limitMin.x, limitMax.x);
        angles.y = engine::Mathf::Clamp(angles.y, limitMin.y, limitMax.y);
        angles.z = engine::Mathf::Clamp(angles.z, limitMin.z, limitMax.z);
    }
    currentAngle = angles;

    const engine::Quaternion aim = engine::Quaternion::Euler(angles);
    if (!smooth) transform().SetRotation(aim);
    else transform().SetRotation(engine::Quaternion::Lerp(transform().rotation(), aim, speed * engine::Time::DeltaTime()));
}

}  // namespace stackshot
