#pragma once
// A body moved by the physics step. A non-kinematic body integrates each fixed step:
// gravity (when useGravity), added forces, drag, then its position and, from the
// angular velocity, its rotation. It rests on the ground plane (Physics::GroundHeight):
// the bottom of the bounds of its colliders (on its object and below) never goes
// below it; there it stops falling and ground friction slows it. A kinematic body
// moves only by MovePosition or by code. Bodies do not push each other: a solid
// contact of a body's collider is reported (OnCollisionEnter / Stay / Exit, see
// PhysicsWorld.h), never resolved.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;
class PhysicsWorld;
struct PhysicsSettings;

enum class ForceMode {
    Force,           // mass-scaled, over the step
    Acceleration,    // over the step, mass ignored
    Impulse,         // mass-scaled, at once
    VelocityChange,  // at once, mass ignored
};

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass = 1;
    bool isKinematic = false;
    bool useGravity = true;
    float drag = 0;             // each step, velocity /= 1 + drag * dt
    float angularDrag = 0.05f;  // likewise for the angular velocity
    Vector3 velocity;
    Vector3 angularVelocity;  // radians per second about world axes

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // The body's inertia is taken as its mass about every axis.
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // Puts the body at `position` at the next physics step.
    void MovePosition(Vector3 position);

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    void Integrate(const PhysicsSettings& settings, float dt);
    // The lowest point of the active and enabled colliders on this object and below.
    float Bottom() const;
    float InverseMass() const { return mass > 1e-7f ? 1.0f / mass : 1e7f; }

    PhysicsWorld* world_ = nullptr;
    Vector3 acceleration_;  // from forces added since the last step
    Vector3 angularAcceleration_;
    Vector3 moveTarget_;
    bool hasMoveTarget_ = false;
};

}  // namespace engine
