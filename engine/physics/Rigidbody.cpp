/*
 * Collects what moves a body between physics steps and applies it in Integrate. Forces and torques
 * either change the velocities at once or build up in acceleration_ and angularAcceleration_,
 * which one step uses and then clears. A step takes the move target first, then velocity, rotation
 * and position, and last the ground friction.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

Rigidbody::~Rigidbody() {
    if (world_) world_->Forget(*this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Rigidbody::OnDisable() {
    if (world_) world_->Remove(*this);
}

// With mass 2 and dt 0.02, a Force of 10 adds 5 to the acceleration and so 0.1 to the velocity
// before drag, while an Impulse of 10 adds 5 to the velocity at once.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: acceleration_ += force * InverseMass(); break;
        case ForceMode::Acceleration: acceleration_ += force; break;
        case ForceMode::Impulse: velocity += force * InverseMass(); break;
        case ForceMode::VelocityChange: velocity += force; break;
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: angularAcceleration_ += torque * InverseMass(); break;
        case ForceMode::Acceleration: angularAcceleration_ += torque; break;
        case ForceMode::Impulse: angularVelocity += torque * InverseMass(); break;
        case ForceMode::VelocityChange: angularVelocity += torque; break;
    }
}

void Rigidbody::MovePosition(Vector3 position) {
    moveTarget_ = position;
    hasMoveTarget_ = true;
}

namespace {
// Depth first, this object first, over active objects only; subtrees without a
// registered collider hold none that is active and enabled.
void LowestBelow(const Transform& t, float& bottom) {
    const GameObject& go = t.gameObject();
    if (t.collidersBelow() == 0 || !go.activeInHierarchy()) return;
    for (const auto& c : go.components())
        if (Collider* collider = c->AsCollider(); collider && collider->IsActiveAndEnabled())
            bottom = std::min(bottom, collider->bounds().min().y);
    for (const Transform* child : t.children()) LowestBelow(*child, bottom);
}
}  // namespace

float Rigidbody::Bottom() const {
    float bottom = std::numeric_limits<float>::infinity();
    LowestBelow(transform(), bottom);
    // Still infinite when no active collider was found; the object's own height then stands in.
    return std::isinf(bottom) ? transform().position().y : bottom;
}

void Rigidbody::Integrate(const PhysicsSettings& s, float dt) {
    Transform& t = transform();
    // Comes before the kinematic exit, since a kinematic body moves by this target too.
    if (hasMoveTarget_) {
        t.SetPosition(moveTarget_);
        hasMoveTarget_ = false;
    }
    if (isKinematic) {
        acceleration_ = angularAcceleration_ = Vector3::Zero();
        return;
    }

    velocity += (acceleration_ + (useGravity ? s.gravity : Vector3::Zero())) * dt;
    // Dividing keeps the factor above 0 and at most 1, so even a large drag cannot reverse the
    // motion.
    velocity *= 1.0f / (1.0f + std::max(drag, 0.0f) * dt);
    angularVelocity += angularAcceleration_ * dt;
    angularVelocity *= 1.0f / (1.0f + std::max(angularDrag, 0.0f) * dt);
    acceleration_ = angularAcceleration_ = Vector3::Zero();

    float spin = angularVelocity.Magnitude();
    if (spin > 0.0f)
        t.SetRotation(
            (Quaternion::AngleAxis(spin * dt * Mathf::Rad2Deg, angularVelocity / spin) * t.rotation()).Normalized());

    // The move is clamped before it is made, so that a body at rest keeps its exact
    // pose (and its colliders stay settled in the broad phase).
    Vector3 step = velocity * dt;
    float bottom = Bottom();
    // With the ground at 0, a bottom of 0.1 and step.y of -0.3 land the body by moving it -0.1; a
    // bottom of -0.5 with no vertical speed lifts it by 0.5.
    bool grounded = bottom + step.y <= s.groundHeight;
    if (grounded) {
        step.y = s.groundHeight - bottom;
        velocity.y = std::max(velocity.y, 0.0f);
    }
    if (!(step == Vector3::Zero())) t.SetPosition(t.position() + step);
    if (!grounded) return;

    // Friction takes a fixed speed off per step: 0.5 * 9.81 * 0.02 is about 0.098, so speed 1
    // falls to 0.902, and a speed at or under 0.098 becomes 0.
    float slow = s.groundFriction * std::fabs(s.gravity.y) * dt;
    Vector3 flat{velocity.x, 0, velocity.z};
    float speed = flat.Magnitude();
    float keep = speed > slow ? (speed - slow) / speed : 0.0f;
    velocity.x *= keep;
    velocity.z *= keep;
    spin = angularVelocity.Magnitude();
    angularVelocity *= spin > slow ? (spin - slow) / spin : 0.0f;
}

}  // namespace engine
