#include "engine/render/gl/MeshData.h"

#include <cmath>

#include <utility>

namespace engine::gl {
namespace {

constexpr float kPi = 3.14159265358979f;
// Segments around and rings from pole to pole of round meshes, by detail.
struct Roundness {
    int segments, rings;
};
constexpr Roundness kRoundness[kMeshDetailCount] = {{16, 10}, {10, 6}, {6, 4}, {4, 2}};  // by MeshDetail

struct Builder {
    MeshData mesh;

    uint16_t Vertex(Vector3 p, Vector3 n, Vector2 uv, float cap = 0) {
        mesh.vertices.push_back({p, n, uv, cap});
        return static_cast<uint16_t>(mesh.vertices.size() - 1);
    }
    // Adds the triangle so that its edges' cross product points along `outward`.
    void Triangle(uint16_t a, uint16_t b, uint16_t c, Vector3 outward) {
        const auto& v = mesh.vertices;
        const Vector3 n = Vector3::Cross(v[b].position - v[a].position, v[c].position - v[a].position);
        if (Vector3::Dot(n, outward) < 0) std::swap(b, c);
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
    // Adds the triangle in the order given (for degenerate ones, whose cross product says nothing).
    void TriangleAsIs(uint16_t a, uint16_t b, uint16_t c) { mesh.indices.insert(mesh.indices.end(), {a, b, c}); }
    // A flat quad from four corners in order around it.
    void Quad(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 n) {
        const uint16_t a = Vertex(p0, n, {0, 0}), b = Vertex(p1, n, {1, 0}), c = Vertex(p2, n, {1, 1}),
                       d = Vertex(p3, n, {0, 1});
        Triangle(a, b, c, n);
        Triangle(a, c, d, n);
    }
    // A flat polygon cap at height y of the ring `corners` (points in xz).
    // A fan from the first corner: two triangles fewer than one from the centre.
    void Cap(const std::vector<Vector2>& corners, float y) {
        const Vector3 n{0, y > 0 ? 1.0f : -1.0f, 0};
        const uint16_t first = static_cast<uint16_t>(mesh.vertices.size());
        for (Vector2 c : corners) Vertex({c.x, y, c.y}, n, {c.x + 0.5f, c.y + 0.5f});
        const int count = static_cast<int>(corners.size());
        for (int i = 1; i + 1 < count; ++i)
            Triangle(first, static_cast<uint16_t>(first + i), static_cast<uint16_t>(first + i + 1), n);
    }
};

std::vector<Vector2> Ring(int segments, float radius) {
    std::vector<Vector2> ring;
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        ring.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return ring;
}

MeshData Box() {
    Builder b;
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float s : {-1.0f, 1.0f}) {
            // The face's normal along `axis`, spanned by the two other axes.
            auto at = [&](float u, float v) {
                float c[3];
                c[axis] = s * h;
                c[(axis + 1) % 3] = u;
                c[(axis + 2) % 3] = v;
                return Vector3{c[0], c[1], c[2]};
            };
            Vector3 n{};
            (axis == 0 ? n.x : axis == 1 ? n.y : n.z) = s;
            b.Quad(at(-h, -h), at(h, -h), at(h, h), at(-h, h), n);
        }
    return std::move(b.mesh);
}

// The side of a prism around y from the ring `corners`; smooth sides share a
// normal per corner, flat ones get one per face.
void PrismSide(Builder& b, const std::vector<Vector2>& corners, bool smooth) {
    const int count = static_cast<int>(corners.size());
    for (int i = 0; i < count; ++i) {
        const Vector2 c0 = corners[i], c1 = corners[(i + 1) % count];
        const float u0 = static_cast<float>(i) / static_cast<float>(count),
                    u1 = static_cast<float>(i + 1) / static_cast<float>(count);
        const Vector3 faceNormal = Vector3{c0.x + c1.x, 0, c0.y + c1.y}.Normalized();
        const Vector3 n0 = smooth ? Vector3{c0.x, 0, c0.y}.Normalized() : faceNormal;
        const Vector3 n1 = smooth ? Vector3{c1.x, 0, c1.y}.Normalized() : faceNormal;
        const uint16_t a = b.Vertex({c0.x, -0.5f, c0.y}, n0, {u0, 0}), c = b.Vertex({c1.x, -0.5f, c1.y}, n1, {u1, 0}),
                       d = b.Vertex({c1.x, 0.5f, c1.y}, n1, {u1, 1}), e = b.Vertex({c0.x, 0.5f, c0.y}, n0, {u0, 1});
        b.Triangle(a, c, d, faceNormal);
        b.Triangle(a, d, e, faceNormal);
    }
}

MeshData Prism(int sides, bool smooth) {
    Builder b;
    const auto ring = Ring(sides, 0.5f);
    PrismSide(b, ring, smooth);
    b.Cap(ring, 0.5f);
    b.Cap(ring, -0.5f);
    return std::move(b.mesh);
}

// A UV sphere of radius 0.5. With `split`, the equator ring appears twice, once
// for each half, and every vertex is tagged with its half.
MeshData Sphere(bool split, Roundness r) {
    Builder b;
    const int rings = r.rings, segments = r.segments;
    std::vector<int> rowStart;
    std::vector<float> rowLatitude;
    for (int r = 0; r <= rings; ++r) {
        const float lat = kPi * (0.5f - static_cast<float>(r) / static_cast<float>(rings));  // +pi/2 at the top
        rowLatitude.push_back(lat);
        if (split && r == rings / 2) rowLatitude.push_back(lat);
    }
    const int rows = static_cast<int>(rowLatitude.size());
    for (int row = 0; row < rows; ++row) {
        const float lat = rowLatitude[row];
        const bool upper = split && row <= rings / 2;
        rowStart.push_back(static_cast<int>(b.mesh.vertices.size()));
        for (int s = 0; s <= segments; ++s) {
            const float lon = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 n{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
            b.Vertex(n * 0.5f, n, {static_cast<float>(s) / static_cast<float>(segments), 0.5f + lat / kPi},
                     split ? (upper ? 1.0f : -1.0f) : 0.0f);
        }
    }
    for (int row = 0; row + 1 < rows; ++row) {
        for (int s = 0; s < segments; ++s) {
            const auto a = static_cast<uint16_t>(rowStart[row] + s), c = static_cast<uint16_t>(rowStart[row] + s + 1);
            const auto d = static_cast<uint16_t>(rowStart[row + 1] + s + 1),
                       e = static_cast<uint16_t>(rowStart[row + 1] + s);
            // Along a row longitude grows, down the rows latitude falls: this order
            // faces out. The capsule's doubled equator makes a band of zero height.
            if (row != 0) b.TriangleAsIs(a, c, d);  // the poles collapse one triangle of each pair
            if (row + 2 != rows) b.TriangleAsIs(a, d, e);
        }
    }
    return std::move(b.mesh);
}

MeshData Plane() {
    Builder b;
    b.Quad({-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, Vector3::Up());
    return std::move(b.mesh);
}

MeshData QuadMesh() {
    Builder b;
    b.Quad({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, Vector3::Back());
    return std::move(b.mesh);
}

}  // namespace

MeshData BuildMesh(MeshKind kind, MeshDetail detail) {
    const Roundness r = kRoundness[static_cast<int>(detail)];
    switch (kind) {
        case MeshKind::Box: return Box();
        case MeshKind::Cylinder: return Prism(r.segments, true);
        case MeshKind::Sphere: return Sphere(false, r);
        case MeshKind::Capsule: return Sphere(true, r);
        case MeshKind::HexPrism: return Prism(6, false);
        case MeshKind::Plane: return Plane();
        case MeshKind::Quad: return QuadMesh();
    }
    return Box();
}

}  // namespace engine::gl
