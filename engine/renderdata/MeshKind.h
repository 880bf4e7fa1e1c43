#pragma once
// The built-in meshes. Each is centred on the origin and spans 1 along every axis
// it has, so a renderer's mesh scale is the drawn size:
//   Box       a cube of side 1
//   Cylinder  diameter 1, height 1 along y
//   Sphere    diameter 1
//   Capsule   diameter 1, height 1 along y, caps included (stretch y to elongate)
//   HexPrism  a hexagon of corner-to-corner width 1 in xz (corners on ±x), height 1 along y
//   Plane     side 1 in xz, facing +y
//   Quad      side 1 in xy, facing -z (towards a camera looking along +z)
namespace engine {

enum class MeshKind { Box, Cylinder, Sphere, Capsule, HexPrism, Plane, Quad };

const char* ToString(MeshKind kind);

}  // namespace engine
