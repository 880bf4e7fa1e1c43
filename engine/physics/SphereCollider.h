#pragma once
// A sphere: `center` in the object's local space; the radius scales with the
// largest axis of the object's scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);

    WorldShape ShapeAt(const Pose& pose) const override { return SphereShape(pose, center_, radius_); }

private:
    Vector3 center_{0, 0, 0};
    float radius_ = 0.5f;
};

}  // namespace engine
