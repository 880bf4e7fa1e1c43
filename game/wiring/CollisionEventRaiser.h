#pragma once
// Collision raisers: the beginning, continuation or end of a solid contact with an
// object that carries `tag` calls `onHappened` with the collision, after
// `startDuration` (see ContactRaiser.h). The physics world reports a solid contact
// when neither collider is a trigger and one of them moves with a Rigidbody.
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "game/wiring/ContactRaiser.h"

namespace stackshot::framework {

using Collision = engine::Collision;

class CollisionEventRaiser : public ContactRaiser<Collision> {
public:
    engine::Event<const Collision&> onHappened;

protected:
    CollisionEventRaiser() : ContactRaiser("CollisionEventRaiser") {}
    void Contact(const Collision& collision) {
        if (engine::GameObject* other = collision.gameObject.Get()) Happen(*other, collision);
    }

private:
    void Deliver(const Collision& held) override {
        if (held.gameObject) onHappened.Invoke(held);
    }
};

class CollisionEnter final : public CollisionEventRaiser {
public:
    void OnCollisionEnter(const Collision& collision) override { Contact(collision); }
};

class CollisionStay final : public CollisionEventRaiser {
public:
    void OnCollisionStay(const Collision& collision) override { Contact(collision); }
};

class CollisionExit final : public CollisionEventRaiser {
public:
    void OnCollisionExit(const Collision& collision) override { Contact(collision); }
};

}  // namespace stackshot::framework
