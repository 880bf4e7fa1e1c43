#pragma once
// Invokes its callbacks once, `delay` seconds after the object's first frame.
// Disabling the object does not cancel it; destroying the object does.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace stackshot {

class StartAfter : public engine::Component {
public:
    float delay = 0;
    engine::Event<> callbacks;

    void Start() override;
};

}  // namespace stackshot
