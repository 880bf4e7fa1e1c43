#pragma once
// A speed zone's trigger volume: while the runner is inside, its forward speed
// is `speed`. Zones do not stack: leaving any zone clears the override.
#include "engine/scene/Component.h"

namespace stackshot {

class SpeedOverride : public engine::Component {
public:
    float speed = 0;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace stackshot
