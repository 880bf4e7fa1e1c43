#pragma once
// One age-specific body of a stickman: model, weapon, ragdoll and the holder
// point on which the next stickman stands.
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace stackshot {

class RagdollHandler;
class StickmanData;
class Weapon;

class StickmanBody : public engine::Component {
public:
    engine::Transform* holder = nullptr;  // where the next stickman stands
    const StickmanData* data = nullptr;   // the age of this body

    const StickmanData* Data() const { return data; }
    stackshot::RagdollHandler* RagdollHandler() const { return ragdollHandler; }
    stackshot::Weapon* Weapon() const { return weapon; }
    engine::Transform* Holder() const { return holder; }

    // Finds the weapon and ragdoll, then shows the body.
    void Activate();
    void Deactivate();
    void Die() {}

private:
    void Init();
    // Setup helper: the first transform on or below the body with this name.
    void FindTransform(std::string_view transformName);

    stackshot::RagdollHandler* ragdollHandler = nullptr;
    stackshot::Weapon* weapon = nullptr;
};

}  // namespace stackshot
