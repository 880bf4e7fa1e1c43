#pragma once
// The ray of a camera through a point of the screen, for picking objects under
// the pointer.
#include "engine/math/Vector.h"

namespace engine {
class Camera;
}

namespace stackshot::framework {

struct Ray {
    engine::Vector3 origin;     // on the camera's near plane
    engine::Vector3 direction;  // unit length
};

// `screenPx` in pixels from the screen's bottom-left, as the input reports it.
Ray ScreenPointToRay(const engine::Camera& camera, engine::Vector2 screenPx);

}  // namespace stackshot::framework
