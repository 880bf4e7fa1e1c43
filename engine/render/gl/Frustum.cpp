#include "engine/render/gl/Frustum.h"

#include <cmath>

namespace engine::gl {

Frustum::Frustum(const Matrix4& m) {
    // A clip-space point is inside when -w <= x, y, z <= w: each bound is a row
    // combination of the matrix (w row plus or minus the x, y or z row).
    for (int i = 0; i < 6; ++i) {
        const int row = i / 2;
        const float sign = i % 2 == 0 ? 1.0f : -1.0f;
        Vector3 n{m(3, 0) + sign * m(row, 0), m(3, 1) + sign * m(row, 1), m(3, 2) + sign * m(row, 2)};
        float d = m(3, 3) + sign * m(row, 3);
        const float len = n.Magnitude();
        if (len > 0) {
            n = n / len;
            d /= len;
        }
        planes_[i] = {n, d};
    }
}

bool Frustum::Intersects(Vector3 c, float radius) const {
    for (const Plane& p : planes_)
        if (Vector3::Dot(p.normal, c) + p.d < -radius) return false;
    return true;
}

}  // namespace engine::gl
