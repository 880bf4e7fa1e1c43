#pragma once
// A mesh collider stands for its mesh's bounds: a box given by `center` and `size`
// in the object's local space. There is no mesh geometry in the runtime, so the
// box is all physics knows of it.
#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);

    WorldShape ShapeAt(const Pose& pose) const override { return BoxShape(pose, center_, size_); }

private:
    Vector3 center_{0, 0, 0};
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
