#pragma once
// Turns a frame's mesh draws into instanced batches.
//  - Items the camera cannot see (outside its view, or under a pixel) are dropped.
//  - Round meshes that cover few pixels take a coarser level of detail.
//  - Opaque items are grouped by mesh, detail and texture (colour and texture
//    offset travel per instance), nearest first within a group, and the groups
//    ordered by their nearest item, so the depth test rejects hidden pixels
//    before they are shaded. Large items (floors, tracks) come after the rest
//    for the same reason.
//  - See-through items (alpha below 1) follow from far to near; only neighbours
//    in that order that draw the same thing share a batch, so blending stays right.
// Particle systems that draw a mesh other than Quad add one instance per live
// particle (Quad particles are billboards, drawn elsewhere). The lists are kept
// between frames: once they are large enough, a frame allocates nothing.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Matrix4.h"
#include "engine/renderdata/MeshKind.h"
#include "engine/render/gl/MeshData.h"
#include "engine/render/gl/TextureSlots.h"

namespace engine {
struct RenderList;
struct Surface;
}  // namespace engine

namespace engine::gl {

// What the vertex shader reads per instance.
struct InstanceData {
    float model[16];       // column-major world matrix
    float color[4];        // material colour
    float uvTransform[4];  // main texture scale (xy) and offset (zw)
};

struct DrawBatch {
    MeshKind mesh = MeshKind::Box;
    MeshDetail detail = MeshDetail::High;
    int texture = 0;       // TextureSlots index
    bool blended = false;  // drawn with alpha blending, after every opaque batch
    uint32_t first = 0;    // into instances()
    uint32_t count = 0;
    float nearest = 0;   // depth of its first item (the nearest, if opaque)
    bool large = false;  // opaque and floor-sized: drawn after the other opaque batches
};

struct DrawView {
    Matrix4 viewProjection;
    Vector3 eye;
    Vector3 forward;  // the camera's viewing direction, unit length
    // Screen pixels per world unit: at a depth of 1 for a perspective view, anywhere
    // for an orthographic one (half the viewport's height times the projection's y scale).
    float pixelsPerUnit = 1000;
    bool orthographic = false;

    // The view of a camera with `projection` (and `view`) over a viewport `height` pixels tall.
    static DrawView Of(const Matrix4& projection, const Matrix4& view, Vector3 eye, Vector3 forward, float height,
                       bool orthographic);
};

class DrawBatcher {
public:
    void Reserve(size_t items);
    void Build(const RenderList& list, const DrawView& view, TextureSlots& textures);

    std::span<const DrawBatch> batches() const { return batches_; }
    std::span<const InstanceData> instances() const { return instances_; }
    size_t culledCount() const { return culled_; }

private:
    struct Staged {
        InstanceData data;
        MeshKind mesh;
        MeshDetail detail;
        float depth;
        int texture;
        bool large;
    };
    struct SortEntry {
        uint64_t key;
        uint32_t staged;
        bool operator<(const SortEntry& o) const { return key != o.key ? key < o.key : staged < o.staged; }
    };
    void Stage(const Matrix4& world, const Surface& surface, Color tint, MeshKind mesh, MeshDetail detail, float depth,
               TextureSlots& textures);
    void Emit(const std::vector<SortEntry>& entries, bool blended);

    std::vector<Staged> staged_;
    std::vector<SortEntry> opaque_, blended_;
    std::vector<InstanceData> instances_;
    std::vector<DrawBatch> batches_;
    size_t culled_ = 0;
};

}  // namespace engine::gl
