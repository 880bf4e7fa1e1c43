#pragma once
// When its object initialises, gives `camera` (by default the camera on the same
// object) the aspect ratio held by the `aspect` variable, once: later changes of
// the variable do not follow. A value that is not a positive number is logged as
// an error and the camera keeps the screen's aspect.
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class FloatVariable;
}  // namespace engine

namespace stackshot::framework {

class CameraAspectSetter : public engine::Component {
public:
    engine::FloatVariable* aspect = nullptr;
    engine::Camera* camera = nullptr;

    void Awake() override;
};

}  // namespace stackshot::framework
