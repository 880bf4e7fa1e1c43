#pragma once
// Vertex data of the built-in meshes (see MeshKind.h for their shapes), built
// on the CPU once; the renderer uploads each to the GPU at start-up.
//
// Winding: the cross product of a triangle's edges (b - a) x (c - a) points out
// of the surface. The world is left-handed (+x right, +y up, +z forward), so on
// screen these triangles turn clockwise and the renderer culls accordingly.
//
// A capsule is a sphere cut at its equator: `cap` is +1 on the upper half and -1
// on the lower one, so the vertex shader can move the halves apart as the mesh
// is stretched along y and keep the caps round (0 on every other mesh).
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/renderdata/MeshKind.h"

namespace engine::gl {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;  // unit length, pointing out of the surface
    Vector2 uv;
    float cap = 0;  // capsule halves only
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;  // triangles
};

// Round meshes come in levels of detail: coarser ones for things that cover
// fewer pixels (most of a long track), so far objects cost few vertices.
enum class MeshDetail { High, Medium, Low, Tiny };
inline constexpr int kMeshDetailCount = 4;

inline constexpr MeshKind kAllMeshKinds[] = {MeshKind::Box,      MeshKind::Cylinder, MeshKind::Sphere, MeshKind::Capsule,
                                             MeshKind::HexPrism, MeshKind::Plane,    MeshKind::Quad};
inline constexpr int kMeshKindCount = static_cast<int>(sizeof(kAllMeshKinds) / sizeof(kAllMeshKinds[0]));

MeshData BuildMesh(MeshKind kind, MeshDetail detail = MeshDetail::High);
// Whether the kind's levels of detail differ (only round meshes).
constexpr bool HasDetailLevels(MeshKind kind) {
    return kind == MeshKind::Cylinder || kind == MeshKind::Sphere || kind == MeshKind::Capsule;
}

}  // namespace engine::gl
