#pragma once
// Turns the object toward the main camera's line of sight every frame, after
// everything else has moved (signs, labels, health bars).
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace stackshot {

class LookAtCamera : public engine::Component {
public:
    // Which components of the direction count; y false keeps the object upright.
    bool x = true, y = true, z = true;
    bool limit = false;
    engine::Vector3 limitMin{};  // degrees, each axis compared in [0, 360)
    engine::Vector3 limitMax{360, 360, 360};
    bool smooth = false;
    float speed = 5;  // blend fraction per second when smooth

    engine::Vector3 dir{};           // the last direction
    engine::Vector3 currentAngle{};  // the last angles aimed at

    void Start() override;
    void LateUpdate() override { Look(); }

private:
    void Look();
};

}  // namespace stackshot
