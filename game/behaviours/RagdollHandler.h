#pragma once
// Switches a set of rigid bodies between animated (kinematic, the animator
// drives the pose) and physical (the bodies fall freely, the animator is off).
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Rigidbody;
}

namespace stackshot {

class RagdollHandler : public engine::Component {
public:
    bool disableOnStart = false;
    bool getChilds = false;         // collect the bodies of this object and below
    bool includeDeactives = false;  // ... inactive ones too
    std::vector<engine::Rigidbody*> rigidbodies;

    // Physical when `enable`, animated otherwise; `activateIfDeactive` wakes
    // bodies whose own object is inactive.
    void Enable(bool enable, bool activateIfDeactive);

    void Start() override { Init(); }

private:
    void Init();
    bool initialized = false;
};

}  // namespace stackshot
