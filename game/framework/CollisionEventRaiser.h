#pragma once
// Collision raisers: the beginning, continuation or end of a collision with a body
// whose scene object carries `tag` calls `onHappened` with the collision, after
// `startDuration` (see ContactRaiser.h).
//
// The engine's bodies do not collide (every contact is a trigger), so nothing calls
// these handlers yet; they are here for scenes built against solid contacts, and
// for code that reports such contacts itself.
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "game/framework/ContactRaiser.h"

namespace stackshot::framework {

// One collision, seen from one side: what it touched.
struct Collision {
    engine::Ref<engine::Collider> collider;      // the other side's collider
    engine::Ref<engine::Rigidbody> rigidbody;    // its body, if it has one
    engine::Ref<engine::GameObject> gameObject;  // the other body's object (the tag is matched on it)
    engine::Vector3 relativeVelocity;
};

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
    void OnCollisionEnter(const Collision& collision) { Contact(collision); }
};

class CollisionStay final : public CollisionEventRaiser {
public:
    void OnCollisionStay(const Collision& collision) { Contact(collision); }
};

class CollisionExit final : public CollisionEventRaiser {
public:
    void OnCollisionExit(const Collision& collision) { Contact(collision); }
};

}  // namespace stackshot::framework
