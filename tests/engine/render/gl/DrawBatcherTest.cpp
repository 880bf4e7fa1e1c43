// How mesh draws become instanced batches: grouping, order, culling, particles
// drawn as meshes, and no allocation once the lists have grown.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/RenderList.h"
#include "engine/render/gl/DrawBatcher.h"
#include "tests/support/AllocationCounter.h"

namespace stackshot::test {
using namespace engine;
using namespace engine::gl;
namespace {

// A camera at the origin looking along +z.
DrawView ForwardView() {
    const Matrix4 view = Matrix4::View({0, 0, 0}, Quaternion::Identity());
    return {Matrix4::Perspective(60, 9.0f / 16.0f, 0.3f, 500) * view, {0, 0, 0}, {0, 0, 1}};
}

struct Batching : ::testing::Test {
    RenderList list;
    TextureSlots textures;
    DrawBatcher batcher;

    void Add(MeshKind mesh, float z, Color color = Color::White(), std::string_view texture = {}, float x = 0) {
        DrawItem& d = list.draws.emplace_back();
        d.world = Matrix4::TRS({x, 0, z}, Quaternion::Identity(), Vector3::One());
        d.mesh = mesh;
        d.surface.color = color;
        d.surface.texture = texture;
    }
    void Build() { batcher.Build(list, ForwardView(), textures); }
    const DrawBatch* Find(MeshKind mesh, std::string_view texture) const {
        for (const DrawBatch& b : batcher.batches())
            if (b.mesh == mesh && textures.Name(b.texture) == texture) return &b;
        return nullptr;
    }
    // The depth (z) of every instance of a batch, in draw order.
    std::vector<float> Depths(const DrawBatch& b) const {
        std::vector<float> out;
        for (uint32_t i = b.first; i < b.first + b.count; ++i) out.push_back(batcher.instances()[i].model[14]);
        return out;
    }
};

TEST_F(Batching, GroupsOpaqueDrawsByMeshAndTextureNearestFirst) {
    const Color red{1, 0, 0}, blue{0, 0, 1};
    Add(MeshKind::Box, 30, red);
    Add(MeshKind::HexPrism, 12, blue);
    Add(MeshKind::Box, 10, blue);
    Add(MeshKind::Box, 20, red, "stripes");
    Add(MeshKind::Box, 15, blue, "stripes");
    Add(MeshKind::HexPrism, 40, red);
    Add(MeshKind::Box, 20, red);
    Build();

    ASSERT_EQ(batcher.batches().size(), 3u);
    struct Expected {
        MeshKind mesh;
        std::string_view texture;
        std::vector<float> depths;
    };
    const Expected expected[] = {
        {MeshKind::Box, "", {10, 20, 30}}, {MeshKind::HexPrism, "", {12, 40}}, {MeshKind::Box, "stripes", {15, 20}}};
    for (const Expected& e : expected) {
        const DrawBatch* found = Find(e.mesh, e.texture);
        ASSERT_NE(found, nullptr) << ToString(e.mesh) << " '" << e.texture << "'";
        EXPECT_FALSE(found->blended);
        EXPECT_EQ(Depths(*found), e.depths) << ToString(e.mesh) << " '" << e.texture << "'";
    }
    // Colours travel with their instances, not with the batch: the nearest striped box is the blue one.
    const float* nearestStriped = batcher.instances()[Find(MeshKind::Box, "stripes")->first].color;
    EXPECT_EQ((std::vector<float>(nearestStriped, nearestStriped + 3)), (std::vector<float>{0, 0, 1}));
}

TEST_F(Batching, NearerGroupsGoFirstAndFloorsLast) {
    DrawItem& floor = list.draws.emplace_back();
    floor.world = Matrix4::TRS({0, -1, 5}, Quaternion::Identity(), {10, 1, 100});  // nearest of all, but large
    floor.mesh = MeshKind::Plane;
    Add(MeshKind::Box, 30);
    Add(MeshKind::HexPrism, 8);
    Add(MeshKind::Box, 60);
    Build();
    const auto batches = batcher.batches();
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].mesh, MeshKind::HexPrism);
    EXPECT_EQ(batches[1].mesh, MeshKind::Box);
    EXPECT_EQ(batches[2].mesh, MeshKind::Plane);
}

TEST_F(Batching, SeeThroughDrawsComeLastFromFarToNearAndOnlyNeighboursShareABatch) {
    const Color glass{1, 1, 1, 0.5f};
    Add(MeshKind::Box, 50);  // opaque, whatever its depth
    Add(MeshKind::Box, 10, glass);
    Add(MeshKind::Quad, 20, glass);
    Add(MeshKind::Box, 30, glass);
    Add(MeshKind::Box, 40, glass);
    Build();

    const auto batches = batcher.batches();
    ASSERT_EQ(batches.size(), 4u);
    EXPECT_FALSE(batches[0].blended);
    EXPECT_EQ(Depths(batches[0]), std::vector<float>{50});
    // 40 and 30 are neighbours in depth order and share a batch; the quad at 20
    // splits the boxes, so the box at 10 is drawn on its own after it.
    EXPECT_TRUE(batches[1].blended && batches[2].blended && batches[3].blended);
    EXPECT_EQ(Depths(batches[1]), (std::vector<float>{40, 30}));
    EXPECT_EQ(batches[2].mesh, MeshKind::Quad);
    EXPECT_EQ(Depths(batches[3]), std::vector<float>{10});
}

TEST_F(Batching, DropsWhatTheCameraCannotSee) {
    Add(MeshKind::Box, 10);                          // in view
    Add(MeshKind::Box, -5);                          // behind
    Add(MeshKind::Box, 800);                         // beyond the far plane
    Add(MeshKind::Box, 10, Color::White(), {}, 40);  // far to the side
    // Centred off to the side but wide enough to reach into view.
    DrawItem& wide = list.draws.emplace_back();
    wide.world = Matrix4::TRS({30, 0, 10}, Quaternion::Identity(), {60, 1, 1});
    // In view, but far less than a pixel across.
    DrawItem& speck = list.draws.emplace_back();
    speck.world = Matrix4::TRS({0, 0, 400}, Quaternion::Identity(), {0.01f, 0.01f, 0.01f});
    Build();

    EXPECT_EQ(batcher.culledCount(), 4u);
    ASSERT_EQ(batcher.instances().size(), 2u);
}

TEST_F(Batching, RoundMeshesCoveringFewPixelsTakeCoarserDetail) {
    // A thousand pixels per unit at depth 1: the bounding radius of a unit mesh
    // (0.87) covers 87 px at depth 10, 22 px at 40, 4.3 px at 200 and 2.2 px at 400.
    for (float z : {10.0f, 40.0f, 200.0f, 400.0f}) {
        Add(MeshKind::Sphere, z);
        Add(MeshKind::Box, z);
    }
    Build();
    std::vector<std::pair<MeshKind, MeshDetail>> seen;
    for (const DrawBatch& b : batcher.batches()) seen.emplace_back(b.mesh, b.detail);
    std::sort(seen.begin(), seen.end());
    const std::vector<std::pair<MeshKind, MeshDetail>> expected = {{MeshKind::Box, MeshDetail::High},
                                                                   {MeshKind::Sphere, MeshDetail::High},
                                                                   {MeshKind::Sphere, MeshDetail::Medium},
                                                                   {MeshKind::Sphere, MeshDetail::Low},
                                                                   {MeshKind::Sphere, MeshDetail::Tiny}};
    EXPECT_EQ(seen, expected);
}

TEST_F(Batching, ParticlesWithAMeshBecomeInstancesAndBillboardsDoNot) {
    std::vector<Particle> sparks(3), chunks(2);
    for (size_t i = 0; i < chunks.size(); ++i) {
        chunks[i].position = {0, 0, 5.0f + static_cast<float>(i)};
        chunks[i].size = 0.5f;
        chunks[i].color = {0.5f, 1, 1, 1};
    }
    ParticleItem& billboards = list.particles.emplace_back();
    billboards.particles = sparks;
    ParticleItem& meshes = list.particles.emplace_back();
    meshes.particles = chunks;
    meshes.mesh = MeshKind::Box;
    meshes.surface.color = {1, 0, 0, 1};
    meshes.toWorld = Matrix4::Translate({0, 0, 10});
    Build();

    ASSERT_EQ(batcher.batches().size(), 1u);
    const auto instances = batcher.instances();
    ASSERT_EQ(instances.size(), 2u);
    EXPECT_FLOAT_EQ(instances[0].model[14], 15);   // through the system's pose
    EXPECT_FLOAT_EQ(instances[0].model[0], 0.5f);  // the particle's size
    EXPECT_FLOAT_EQ(instances[0].color[0], 0.5f);  // particle colour times material colour
    EXPECT_FLOAT_EQ(instances[0].color[1], 0.0f);
}

TEST_F(Batching, ASteadyFrameAllocatesNothing) {
    for (int i = 0; i < 200; ++i)
        Add(i % 3 ? MeshKind::Box : MeshKind::Cylinder, 5.0f + static_cast<float>(i), {1, 1, 1, i % 5 ? 1.0f : 0.5f},
            i % 2 ? "chevrons" : "");
    Build();  // the lists grow to the scene, new texture names get their slots
    ASSERT_TRUE(test::AllocationScope::counting());
    test::AllocationScope scope;
    Build();
    EXPECT_EQ(scope.count(), 0);
}

}  // namespace
}  // namespace stackshot::test
