/*
 * Culls, sorts and groups one frame's meshes so that each batch is a contiguous run of instances.
 * Build passes every candidate through one lambda, which drops it or stages its data and adds a
 * small sort entry to the opaque or the blended list. Sorting moves only these entries, which
 * refer to staged_ by index. Emit then walks a sorted list, copies the instance data in drawing
 * order and opens a new batch whenever the group changes. All lists are reset at the start of
 * Build, so the spans handed out earlier hold only until the next call.
 */
#include "engine/render/gl/DrawBatcher.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/render/RenderList.h"
#include "engine/render/gl/Frustum.h"

namespace engine::gl {
namespace {

constexpr float kOpaqueAlpha = 0.999f;
constexpr float kMinPixels = 0.5f;  // projected radius below which nothing shows
// Projected radius from which round meshes take their high, medium and low detail.
constexpr float kHighDetailPixels = 48, kMediumDetailPixels = 12, kLowDetailPixels = 4;
// Bounding radius from which an item counts as a floor or track.
constexpr float kLargeRadius = 12;

// Non-negative floats order like their bit patterns.
uint32_t DepthBits(float depth) { return std::bit_cast<uint32_t>(std::max(depth, 0.0f)); }

// What a batch shares: mesh, detail and texture (plus, for opaque ones, whether it is large).
uint32_t GroupKey(MeshKind mesh, MeshDetail detail, int texture, bool large) {
    // The mesh takes bits 0 to 2, the texture bits 3 to 27, the detail bits 28 and 29, and the
    // large flag bit 30. Mesh values must stay below 8 and detail values below 4, or the fields
    // would overlap and unlike items would share a batch.
    return static_cast<uint32_t>(large) << 30 | static_cast<uint32_t>(detail) << 28 | static_cast<uint32_t>(texture) << 3 |
           static_cast<uint32_t>(mesh);
}

// Half the diagonal of the unit cube the mesh fits in, through the world matrix.
float BoundingRadius(const Matrix4& w) {
    // The squared length of a matrix column is the squared scale along that axis. A box scaled to
    // 2, 3 and 6 gives sqrt(4 + 9 + 36) = 7 and so a radius of 3.5, whatever its rotation.
    const float sx = w.m[0] * w.m[0] + w.m[1] * w.m[1] + w.m[2] * w.m[2];
    const float sy = w.m[4] * w.m[4] + w.m[5] * w.m[5] + w.m[6] * w.m[6];
    const float sz = w.m[8] * w.m[8] + w.m[9] * w.m[9] + w.m[10] * w.m[10];
    return 0.5f * std::sqrt(sx + sy + sz);
}

}  // namespace

void DrawBatcher::Reserve(size_t items) {
    staged_.reserve(items);
    opaque_.reserve(items);
    blended_.reserve(items);
    instances_.reserve(items);
    // In the worst case every item gets a batch of its own.
    batches_.reserve(items);
}

DrawView DrawView::Of(const Matrix4& projection, const Matrix4& view, Vector3 eye, Vector3 forward, float height,
                      bool orthographic) {
    // A 60 degree field of view has a y scale of about 1.732, so a viewport 1080 pixels tall gives
    // about 935 pixels per unit at depth 1. The absolute value allows for a projection that flips
    // y.
    return {projection * view, eye, forward, std::fabs(projection(1, 1)) * height * 0.5f, orthographic};
}

void DrawBatcher::Stage(const Matrix4& world, const Surface& surface, Color tint, MeshKind mesh, MeshDetail detail,
                        float depth, TextureSlots& textures) {
    Staged& s = staged_.emplace_back();
    std::copy(std::begin(world.m), std::end(world.m), s.data.model);
    s.data.color[0] = surface.color.r * tint.r;
    s.data.color[1] = surface.color.g * tint.g;
    s.data.color[2] = surface.color.b * tint.b;
    s.data.color[3] = surface.color.a * tint.a;
    s.data.uvTransform[0] = surface.textureScale.x;
    s.data.uvTransform[1] = surface.textureScale.y;
    s.data.uvTransform[2] = surface.textureOffset.x;
    s.data.uvTransform[3] = surface.textureOffset.y;
    s.mesh = mesh;
    s.detail = detail;
    s.depth = depth;
    s.large = false;
    s.texture = surface.texture.empty() ? 0 : textures.IndexOf(surface.texture);
}

void DrawBatcher::Build(const RenderList& list, const DrawView& view, TextureSlots& textures) {
    staged_.clear();
    opaque_.clear();
    blended_.clear();
    instances_.clear();
    batches_.clear();
    culled_ = 0;
    const Frustum frustum(view.viewProjection);

    auto consider = [&](const Matrix4& world, const Surface& surface, Color tint, MeshKind mesh) {
        const Vector3 centre = world.GetPosition();
        const float radius = BoundingRadius(world);
        if (!frustum.Intersects(centre, radius)) {
            ++culled_;
            return;
        }
        const float depth = Vector3::Dot(centre - view.eye, view.forward);
        // With 935 pixels per unit, a radius of 0.5 at depth 10 covers about 47 pixels, so a round
        // mesh takes medium detail. The lower bound on depth avoids a zero or negative divisor for
        // items centred at or behind the eye; they come out huge and keep high detail.
        const float pixels = radius * view.pixelsPerUnit / (view.orthographic ? 1.0f : std::max(depth, 1e-3f));
        if (pixels < kMinPixels) {
            ++culled_;
            return;
        }
        const MeshDetail detail = !HasDetailLevels(mesh) || pixels >= kHighDetailPixels ? MeshDetail::High
                                  : pixels >= kMediumDetailPixels                       ? MeshDetail::Medium
                                  : pixels >= kLowDetailPixels                          ? MeshDetail::Low
                                                                                        : MeshDetail::Tiny;
        const auto index = static_cast<uint32_t>(staged_.size());
        Stage(world, surface, tint, mesh, detail, depth, textures);
        Staged& s = staged_.back();
        // The staged alpha is tested because it includes the tint, so a fading particle moves to
        // the blended list even if its material is opaque.
        if (s.data.color[3] < kOpaqueAlpha) {
            // Inverting the depth bits makes the farthest item sort first.
            blended_.push_back({static_cast<uint64_t>(~DepthBits(depth)) << 32, index});
        } else {
            s.large = radius > kLargeRadius;
            // The group fills the upper half of the key and the depth the lower half, so depth
            // only orders items within one group.
            opaque_.push_back(
                {static_cast<uint64_t>(GroupKey(mesh, detail, s.texture, s.large)) << 32 | DepthBits(depth), index});
        }
    };

    for (const DrawItem& d : list.draws) consider(d.world, d.surface, Color::White(), d.mesh);
    for (const ParticleItem& p : list.particles) {
        if (p.mesh == MeshKind::Quad) continue;
        for (const Particle& particle : p.particles) {
            const Vector3 size{particle.size, particle.size, particle.size};
            consider(p.toWorld * Matrix4::TRS(particle.position, Quaternion::Identity(), size), p.surface, particle.color,
                     p.mesh);
        }
    }

    // Equal keys fall back to the staging order, so ties do not swap from frame to frame and
    // flicker.
    std::sort(opaque_.begin(), opaque_.end());
    std::sort(blended_.begin(), blended_.end());
    // Opaque batches are emitted and sorted before any blended batch exists; otherwise the sort
    // below would break the far-to-near order. Moving a batch is harmless because it carries its
    // own range of instances.
    Emit(opaque_, false);
    // Groups whose nearest item is nearer go first, so the depth test hides more of
    // what follows (large ones stay last).
    std::sort(batches_.begin(), batches_.end(),
              [](const DrawBatch& a, const DrawBatch& b) { return a.large != b.large ? b.large : a.nearest < b.nearest; });
    Emit(blended_, true);
}

void DrawBatcher::Emit(const std::vector<SortEntry>& entries, bool blended) {
    // Group keys have 32 bits, so this start value matches none of them.
    uint64_t group = ~uint64_t{0};
    for (const SortEntry& e : entries) {
        const Staged& s = staged_[e.staged];
        const uint64_t key = GroupKey(s.mesh, s.detail, s.texture, s.large);
        if (batches_.empty() || batches_.back().blended != blended || key != group) {
            group = key;
            // The range starts at the current end of instances_, so the batch must be added before
            // its first instance. For opaque entries this first depth is also the smallest in the
            // group.
            batches_.push_back(
                {s.mesh, s.detail, s.texture, blended, static_cast<uint32_t>(instances_.size()), 0, s.depth, s.large});
        }
        instances_.push_back(s.data);
        ++batches_.back().count;
    }
}

}  // namespace engine::gl
