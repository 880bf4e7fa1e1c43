/*
 * Packs corners into vertices and groups triangles of one shape into runs; each shape call pushes
 * its vertices first, then Extend lengthens or starts the run that covers them.
 */
#include "engine/render/gl/QuadBatch.h"

#include "engine/math/Mathf.h"

namespace engine::gl {

uint8_t ColorByte(float channel) { return static_cast<uint8_t>(Mathf::Clamp01(channel) * 255.0f + 0.5f); }

void QuadBatch::Push(const QuadCorner& c, Vector3 params) {
    vertices_.push_back({c.position.x,
                         c.position.y,
                         c.position.z,
                         c.uv.x,
                         c.uv.y,
                         ColorByte(c.color.r),
                         ColorByte(c.color.g),
                         ColorByte(c.color.b),
                         ColorByte(c.color.a),
                         {params.x, params.y, params.z}});
}

void QuadBatch::Extend(QuadShape shape, uint32_t count) {
    // The vertices are already in, so a new run starts `count` back from the end: a triangle
    // pushed after 6 vertices makes 9, and its run starts at 9 - 3 = 6.
    if (runs_.empty() || runs_.back().shape != shape || broken_)
        runs_.push_back({shape, static_cast<uint32_t>(vertices_.size()) - count, 0});
    broken_ = false;
    runs_.back().count += count;
}

void QuadBatch::Triangle(const QuadCorner& a, const QuadCorner& b, const QuadCorner& c, QuadShape shape, Vector3 params) {
    Push(a, params);
    Push(b, params);
    Push(c, params);
    Extend(shape, 3);
}

void QuadBatch::Quad(const QuadCorner& a, const QuadCorner& b, const QuadCorner& c, const QuadCorner& d, QuadShape shape,
                     Vector3 params) {
    // Triangles a b c and a c d share the diagonal and keep one winding.
    Push(a, params);
    Push(b, params);
    Push(c, params);
    Push(a, params);
    Push(c, params);
    Push(d, params);
    Extend(shape, 6);
}

}  // namespace engine::gl
