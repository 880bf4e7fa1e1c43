#pragma once
// Base of the collider components. A collider takes part in physics while it is
// active and enabled: it joins the runtime's PhysicsWorld in OnEnable and leaves it
// in OnDisable, which ends its trigger contacts at once (see PhysicsWorld.h).
// Its tag and layer are its GameObject's. Moves of its transform (or of a parent) and
// changes of its layer are seen at the next physics step, edits through the setters
// at once.
#include <cstdint>

#include "engine/physics/Bounds.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // The nearest active and enabled Rigidbody on this object or above it, or null.
    Rigidbody* attachedRigidbody() const;
    // The world box around the shape, from the transform as it is now.
    Bounds bounds() const;

    // The world shape for a world pose of this object.
    virtual WorldShape ShapeAt(const Pose& pose) const = 0;
    Collider* AsCollider() final { return this; }

protected:
    void OnEnable() final;
    void OnDisable() final;
    // Derived setters call it so that the world looks at the shape again.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    uint32_t slot_ = 0;
    bool isTrigger_ = false;
};

}  // namespace engine
