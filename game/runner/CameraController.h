#pragma once
// Switches the camera rigs with the run: the start view until the press, the
// main view during the run, the finish view from the finish line on; shows the
// confetti on a win. The rigs decide how the camera gets there.
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace stackshot {

class CameraController : public engine::Component {
public:
    engine::GameObject* confetties = nullptr;
    engine::GameObject* startCam = nullptr;
    engine::GameObject* mainCam = nullptr;
    engine::GameObject* finishCam = nullptr;

    void Start() override;
};

}  // namespace stackshot
