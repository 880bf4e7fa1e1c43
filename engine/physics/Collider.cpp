/*
 * Ties a collider to the PhysicsWorld it is registered in: enabling adds it, and disabling, shape
 * edits and destruction are passed on while world_ is set.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {

Collider::~Collider() {
    if (world_) world_->Forget(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (world_) world_->MarkDirty(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // Climbs from the object itself, so a child's body wins over its parent's; a disabled body is
    // passed over and the climb goes on.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (auto& c : t->gameObject().components())
            if (auto* body = dynamic_cast<Rigidbody*>(c.get()); body && body->IsActiveAndEnabled()) return body;
    return nullptr;
}

Bounds Collider::bounds() const {
    Aabb box = ShapeAt(WorldPose(transform())).box;
    return Bounds::FromMinMax(box.min, box.max);
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

}  // namespace engine
