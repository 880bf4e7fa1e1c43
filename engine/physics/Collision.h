#pragma once
// One solid contact as one side sees it: what it touched, and how fast the two
// move relative to each other. The references empty themselves when their
// targets are destroyed, so a listener may keep a Collision past the callback.
#include "engine/math/Vector.h"
#include "engine/scene/Object.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
    Ref<Collider> collider;      // the other side's collider
    Ref<Rigidbody> rigidbody;    // the body it moves with, if any
    Ref<GameObject> gameObject;  // the other body's object, or the collider's when it has no body
    // The other side's velocity minus this side's (a side without a body, or a
    // kinematic one, counts as still).
    Vector3 relativeVelocity;
};

}  // namespace engine
