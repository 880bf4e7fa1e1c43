// The built-in meshes fill exactly the box MeshKind.h promises and face outwards
// (a mesh wound the wrong way is culled away entirely on screen).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/gl/MeshData.h"

namespace stackshot::test {
using namespace engine;
using namespace engine::gl;
namespace {

struct Extent {
    MeshKind kind;
    Vector3 size;  // along x, y, z, at full detail
};

TEST(RenderMeshData, EveryMeshAtEveryDetailFillsItsUnitBoxAndFacesOutwards) {
    // A regular hexagon 1 across its corners is √3/2, about 0.866, across its flats, hence the
    // prism's depth. The plane has no height and the quad no depth.
    const Extent cases[] = {{MeshKind::Box, {1, 1, 1}},           {MeshKind::Cylinder, {1, 1, 1}},
                            {MeshKind::Sphere, {1, 1, 1}},        {MeshKind::Capsule, {1, 1, 1}},
                            {MeshKind::HexPrism, {1, 1, 0.866f}}, {MeshKind::Plane, {1, 0, 1}},
                            {MeshKind::Quad, {1, 1, 0}}};
    // A mesh kind added without a row here stops the build instead of going untested.
    static_assert(std::size(cases) == kMeshKindCount);
    for (int detail = 0; detail < kMeshDetailCount; ++detail) {
        for (const Extent& c : cases) {
            SCOPED_TRACE(testing::Message() << ToString(c.kind) << " detail " << detail);
            const MeshData mesh = BuildMesh(c.kind, static_cast<MeshDetail>(detail));
            ASSERT_FALSE(mesh.indices.empty());
            ASSERT_EQ(mesh.indices.size() % 3, 0u);
            // The bounds start inside out, so the first vertex sets both ends on every axis.
            Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
            for (const MeshVertex& v : mesh.vertices) {
                lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
                hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
                EXPECT_NEAR(v.normal.Magnitude(), 1.0f, 1e-4f);
            }
            // Inside the box on every axis; a coarse round mesh is the polygon inscribed in it.
            const Vector3 size = hi - lo;
            // The floor leaves room for a circle drawn with few sides: a hexagon inscribed in a
            // circle 1 across measures only 0.866 between its flats, just above 0.86. Kinds
            // without detail levels must reach their full size.
            const float coarse = HasDetailLevels(c.kind) ? 0.86f : 1.0f;
            // A flat axis has want 0, so the two limits become -0.002 and 0.002 and the mesh must
            // really be flat there. The first pair is spelled out because the braced ones after it
            // take their type from it.
            for (auto [got, want] : {std::pair{size.x, c.size.x}, {size.y, c.size.y}, {size.z, c.size.z}}) {
                EXPECT_LE(got, want + 2e-3f);
                EXPECT_GE(got, want * coarse - 2e-3f);
            }
            // Centred on the origin.
            EXPECT_NEAR((lo + hi).Magnitude(), 0.0f, 2e-3f);

            int faced = 0;
            for (size_t i = 0; i < mesh.indices.size(); i += 3) {
                // Asserted before the indices are used, since an index past the end would read
                // outside the vertex array.
                ASSERT_LT(std::max({mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]}), mesh.vertices.size());
                const MeshVertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                                 &d = mesh.vertices[mesh.indices[i + 2]];
                // The direction of the cross product follows the order of the indices. A positive
                // dot product with the summed normals means winding and normals agree; swapping
                // two indices of a triangle would turn the sign.
                const Vector3 cross = Vector3::Cross(b.position - a.position, d.position - a.position);
                if (cross.Magnitude() < 1e-7f) continue;  // the capsule's seam band has no height at rest
                EXPECT_GT(Vector3::Dot(cross, a.normal + b.normal + d.normal), 0) << "triangle " << i / 3;
                ++faced;
            }
            // Triangles without area are skipped above, so a mesh made of nothing else would
            // otherwise pass unchecked.
            EXPECT_GT(faced, 0);
        }
    }
}

// The sign of cap names the half: positive at or above y = 0, negative at or below it. Each
// capsule vertex must carry a sign, even on the seam, where y alone cannot tell the halves apart.
// Vertices of the other kinds must all have 0.
TEST(RenderMeshData, OnlyTheCapsuleTellsItsHalvesApart) {
    for (MeshKind kind : kAllMeshKinds) {
        const MeshData mesh = BuildMesh(kind);
        bool upper = false, lower = false, untagged = false;
        for (const MeshVertex& v : mesh.vertices) {
            upper |= v.cap > 0;
            lower |= v.cap < 0;
            untagged |= v.cap == 0;
            if (v.cap > 0) {
                EXPECT_GE(v.position.y, -1e-5f) << ToString(kind);
            }
            if (v.cap < 0) {
                EXPECT_LE(v.position.y, 1e-5f) << ToString(kind);
            }
        }
        if (kind == MeshKind::Capsule) {
            EXPECT_TRUE(upper && lower && !untagged);
        } else {
            EXPECT_TRUE(untagged && !upper && !lower) << ToString(kind);
        }
    }
}

}  // namespace
}  // namespace stackshot::test
