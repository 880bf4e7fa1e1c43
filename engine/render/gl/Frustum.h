#pragma once
// The six planes of a view-projection's clip volume, for culling whole objects
// by their bounding spheres before anything reaches the GPU.
#include "engine/math/Vector.h"
#include "engine/render/Matrix4.h"

namespace engine::gl {

class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);
    // False only when the sphere lies wholly outside one of the planes.
    bool Intersects(Vector3 centre, float radius) const;

private:
    struct Plane {
        Vector3 normal;  // pointing into the volume, unit length
        float d;
    };
    Plane planes_[6];
};

}  // namespace engine::gl
