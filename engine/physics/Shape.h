#pragma once
// World shapes of colliders and the exact tests between them and against rays.
// Boxes are axis-aligned in world space (a rotated box becomes the box around it);
// spheres are exact. Every comparison is inclusive, so touching counts.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Transform.h"

namespace engine {

struct Aabb {
    Vector3 min, max;
};

inline bool Overlaps(const Aabb& a, const Aabb& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
           b.min.z <= a.max.z;
}

enum class ShapeKind : uint8_t { Box, Sphere };

struct WorldShape {
    Aabb box;          // for a sphere, the box around it
    Vector3 center;    // sphere only
    float radius = 0;  // sphere only
    ShapeKind kind = ShapeKind::Box;
};

// A transform's world pose as the engine composes it: position, rotation and the
// product of the scales (lossy scale). The transform keeps it between changes, and
// shapes read it where it is kept.
using Pose = Transform::WorldValues;
inline const Pose& WorldPose(const Transform& t) { return t.world(); }

// Inline: every moved collider takes its shape again each step.
namespace shapedetail {
// A point given in the object's local space, in world space.
inline Vector3 PointAt(const Pose& pose, Vector3 local) {
    if (local == Vector3::Zero()) return pose.position;  // the usual centre: no rotation needed
    return pose.position + pose.rotation * Vector3::Scale(pose.scale, local);
}
}  // namespace shapedetail

inline WorldShape BoxShape(const Pose& pose, Vector3 center, Vector3 size) {
    const Quaternion& q = pose.rotation;
    Vector3 c = shapedetail::PointAt(pose, center);
    Vector3 h = Vector3::Scale(pose.scale, size) * 0.5f;
    h = {std::fabs(h.x), std::fabs(h.y), std::fabs(h.z)};
    if (!(q == Quaternion::Identity())) {
        // Half extents of the rotated box: |R| times the local half extents.
        float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z, wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        float m00 = 1 - 2 * (yy + zz), m01 = 2 * (xy - wz), m02 = 2 * (xz + wy);
        float m10 = 2 * (xy + wz), m11 = 1 - 2 * (xx + zz), m12 = 2 * (yz - wx);
        float m20 = 2 * (xz - wy), m21 = 2 * (yz + wx), m22 = 1 - 2 * (xx + yy);
        h = {std::fabs(m00) * h.x + std::fabs(m01) * h.y + std::fabs(m02) * h.z,
             std::fabs(m10) * h.x + std::fabs(m11) * h.y + std::fabs(m12) * h.z,
             std::fabs(m20) * h.x + std::fabs(m21) * h.y + std::fabs(m22) * h.z};
    }
    WorldShape s;
    s.box = {c - h, c + h};
    s.center = c;
    s.kind = ShapeKind::Box;
    return s;
}

inline WorldShape SphereShape(const Pose& pose, Vector3 center, float radius) {
    Vector3 c = shapedetail::PointAt(pose, center);
    float k = std::max({std::fabs(pose.scale.x), std::fabs(pose.scale.y), std::fabs(pose.scale.z)});
    float r = std::fabs(radius) * k;
    WorldShape s;
    s.box = {c - Vector3{r, r, r}, c + Vector3{r, r, r}};
    s.center = c;
    s.radius = r;
    s.kind = ShapeKind::Sphere;
    return s;
}

bool ShapesOverlap(const WorldShape& a, const WorldShape& b);
bool SphereOverlaps(Vector3 center, float radius, const WorldShape& s);

// A ray origin + t * dir, dir of unit length, with what box tests need ready.
struct Ray {
    Vector3 origin, dir;
    Vector3 inverse;  // 1 / dir on each axis where dir is not 0
    static Ray Through(Vector3 origin, Vector3 unitDir) {
        auto inv = [](float d) { return d != 0.0f ? 1.0f / d : 0.0f; };
        return {origin, unitDir, {inv(unitDir.x), inv(unitDir.y), inv(unitDir.z)}};
    }
};

namespace shapedetail {
inline constexpr float kInf = std::numeric_limits<float>::infinity();
// Where the ray's line is between lo and hi on one axis: t in [tNear, tFar]. Parallel
// to the axis, it is there always (when within the slab or in a face's plane:
// grazing counts) or never. Whether dir is 0 is the same for a whole walk, so that
// branch is predicted; the rest is selects.
[[gnu::always_inline]] inline void Slab(float o, float d, float inv, float lo, float hi, float& tNear, float& tFar) {
    if (d == 0.0f) {
        bool in = o >= lo && o <= hi;
        tNear = in ? -kInf : kInf;
        tFar = in ? kInf : -kInf;
        return;
    }
    float t0 = (lo - o) * inv, t1 = (hi - o) * inv;
    tNear = std::min(t0, t1);
    tFar = std::max(t0, t1);
}
}  // namespace shapedetail

// Where the line of the ray is inside the box: t in [enter, exit], exit clipped to maxT.
// The ray meets the box within [0, maxT] when enter <= exit and exit >= 0.
[[gnu::always_inline]] inline void RaySpan(const Aabb& b, const Ray& r, float maxT, float& enter, float& exit) {
    float nx, fx, ny, fy, nz, fz;
    shapedetail::Slab(r.origin.x, r.dir.x, r.inverse.x, b.min.x, b.max.x, nx, fx);
    shapedetail::Slab(r.origin.y, r.dir.y, r.inverse.y, b.min.y, b.max.y, ny, fy);
    shapedetail::Slab(r.origin.z, r.dir.z, r.inverse.z, b.min.z, b.max.z, nz, fz);
    enter = std::max(std::max(nx, ny), nz);
    exit = std::min(std::min(fx, fy), std::min(fz, maxT));
}

// Whether a point lies inside the box and not on its surface.
inline bool StrictlyInside(const Aabb& b, Vector3 p) {
    return b.min.x < p.x && p.x < b.max.x && b.min.y < p.y && p.y < b.max.y && b.min.z < p.z && p.z < b.max.z;
}

// First contact of a ray with a shape, t in [0, maxT]. A ray that starts inside the
// shape does not hit it; one that starts on its surface (touching counts) hits at 0,
// also when it then runs along a face; one that lies in a face's plane grazes it and hits.
struct RayContact {
    float t;
    Vector3 normal;
};
bool RayHits(const WorldShape& s, const Ray& ray, float maxT, RayContact& out);
// The box case, in two parts so that a walk over many boxes inlines the cheap one.
inline bool RayEntersBox(const Aabb& b, const Ray& r, float maxT, float& t) {
    float exit;
    RaySpan(b, r, maxT, t, exit);
    if (t > exit || exit < 0.0f) return false;
    if (t >= 0.0f) return true;
    // The line was in the box before the origin: from its surface it touches at 0.
    if (StrictlyInside(b, r.origin)) return false;
    t = 0.0f;
    return true;
}
Vector3 BoxNormalAt(const Aabb& b, const Ray& r, float t);

}  // namespace engine
