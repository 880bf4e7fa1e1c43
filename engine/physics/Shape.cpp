/*
 * Tests world shapes for overlap and finds where a ray first meets one. Spheres are measured by
 * squared distance or by solving for the contact, while boxes use the slab test from the header
 * and then look up the face that was entered.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Each axis gives the gap to the box, or 0 between its faces: for a box from 0 to 1, the point (3,
// 0.5, -1) has gaps 2, 0 and 1, so 5.
float SqrDistanceToBox(Vector3 p, const Aabb& b) {
    float dx = std::max({b.min.x - p.x, 0.0f, p.x - b.max.x});
    float dy = std::max({b.min.y - p.y, 0.0f, p.y - b.max.y});
    float dz = std::max({b.min.z - p.z, 0.0f, p.z - b.max.z});
    return dx * dx + dy * dy + dz * dz;
}

// Needs d of unit length, as the quadratic's leading term is taken as 1. From (-3, 0, 0) along +x
// to a unit sphere at the origin, b is -3, k is 8, disc is 1 and t is 2.
bool RaySphere(Vector3 c, float r, Vector3 o, Vector3 d, float maxT, RayContact& out) {
    Vector3 oc = o - c;
    float b = Vector3::Dot(oc, d);
    float k = Vector3::Dot(oc, oc) - r * r;
    if (k < 0.0f) return false;  // starts inside
    float disc = b * b - k;
    if (b > 0.0f || disc < 0.0f) return false;
    float t = -b - std::sqrt(disc);
    // Starting outside with b <= 0, t can fall below 0 only by rounding.
    if (t < 0.0f) t = 0.0f;
    if (t > maxT) return false;
    Vector3 n = (o + d * t - c);
    out = {t, r > 0.0f ? n / r : Vector3{0, 0, 0}};
    return true;
}

}  // namespace

bool SphereOverlaps(Vector3 center, float radius, const WorldShape& s) {
    if (s.kind == ShapeKind::Sphere) {
        float r = radius + s.radius;
        return (center - s.center).SqrMagnitude() <= r * r;
    }
    return SqrDistanceToBox(center, s.box) <= radius * radius;
}

// For two boxes the first test is already the whole answer, hence the final true.
bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
    if (!Overlaps(a.box, b.box)) return false;
    if (a.kind == ShapeKind::Sphere) return SphereOverlaps(a.center, a.radius, b);
    if (b.kind == ShapeKind::Sphere) return SphereOverlaps(b.center, b.radius, a);
    return true;
}

// For a box, out.t is written even on a miss, so read out only after true.
bool RayHits(const WorldShape& s, const Ray& ray, float maxT, RayContact& out) {
    if (s.kind == ShapeKind::Sphere) return RaySphere(s.center, s.radius, ray.origin, ray.dir, maxT, out);
    if (!RayEntersBox(s.box, ray, maxT, out.t)) return false;
    out.normal = BoxNormalAt(s.box, ray, out.t);
    return true;
}

// The face the ray enters through: that of the axis whose slab it enters last.
Vector3 BoxNormalAt(const Aabb& b, const Ray& r, float t) {
    if (t == 0.0f) {
        // Starting on the surface: the face the origin lies on.
        const Vector3 o = r.origin;
        if (o.y == b.max.y) return {0, 1, 0};
        if (o.y == b.min.y) return {0, -1, 0};
        if (o.z == b.min.z) return {0, 0, -1};
        if (o.z == b.max.z) return {0, 0, 1};
        if (o.x == b.min.x) return {-1, 0, 0};
        if (o.x == b.max.x) return {1, 0, 0};
    }
    // The exact comparison with t works because this repeats the arithmetic that produced t in
    // Slab. When several axes tie, at an edge or corner, z wins over y and y over x.
    auto face = [&](float o, float d, float inv, float lo, float hi) -> float {
        if (d == 0.0f || std::min((lo - o) * inv, (hi - o) * inv) != t) return 0.0f;
        return d > 0 ? -1.0f : 1.0f;
    };
    if (float s = face(r.origin.z, r.dir.z, r.inverse.z, b.min.z, b.max.z)) return {0, 0, s};
    if (float s = face(r.origin.y, r.dir.y, r.inverse.y, b.min.y, b.max.y)) return {0, s, 0};
    return {face(r.origin.x, r.dir.x, r.inverse.x, b.min.x, b.max.x), 0, 0};
}

}  // namespace engine
