#pragma once
// Calls `onClicked` when the primary pointer goes down on this object's collider:
// the first collider on the main camera's ray through the pointer belongs to it.
#include "engine/base/ListenerList.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {
struct Finger;
}

namespace stackshot::framework {

class OnClick : public engine::Component {
public:
    engine::Event<> onClicked;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Pressed(const engine::Finger& finger);
    engine::ListenerId listening_ = 0;
};

}  // namespace stackshot::framework
