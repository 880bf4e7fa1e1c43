#pragma once
// Triangles of flat shapes: rounded rectangles (the user interface), glyphs
// from the font's distance field, pictures from the icon atlas, soft discs (particles) and plain colour (the
// sky). Each shape has its own small shader; the batch keeps its triangles in
// painter's order as runs of one shape, one draw call per run, so a text and
// the panel under it stay in order. Positions are 3D so world labels and
// billboards use it too.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine::gl {

enum class QuadShape : int {
    // uv: position from the rect's centre; params: half width, half height, corner radius.
    RoundedRect = 0,
    // uv: atlas coordinates; params: outline thickness in distance-field units.
    Glyph = 1,
    // uv: -1..1 across the disc.
    SoftDisc = 2,
    // Vertex colours only.
    Plain = 3,
    // uv: coordinates in the icon atlas; params: 1 in x for the greyed picture.
    Icon = 4,
};
inline constexpr int kQuadShapeCount = 5;

struct QuadVertex {
    float x, y, z;
    float u, v;
    uint8_t r, g, b, a;
    float params[3];
};

struct QuadCorner {
    Vector3 position;
    Vector2 uv;
    Color color;
};

struct QuadRun {
    QuadShape shape;
    uint32_t first, count;  // vertices
};

class QuadBatch {
public:
    void Reserve(size_t vertices) {
        vertices_.reserve(vertices);
        runs_.reserve(vertices / 6);
    }
    void Clear() {
        vertices_.clear();
        runs_.clear();
    }
    // What follows starts a run of its own, even in the same shape (a new part of
    // the frame, drawn with another matrix).
    void BreakRun() { broken_ = true; }

    void Triangle(const QuadCorner& a, const QuadCorner& b, const QuadCorner& c, QuadShape shape, Vector3 params);
    // Corners in order around the quad (bottom-left, bottom-right, top-right, top-left).
    void Quad(const QuadCorner& a, const QuadCorner& b, const QuadCorner& c, const QuadCorner& d, QuadShape shape,
              Vector3 params);

    std::span<const QuadVertex> vertices() const { return vertices_; }
    std::span<const QuadRun> runs() const { return runs_; }

private:
    void Push(const QuadCorner& c, Vector3 params);
    void Extend(QuadShape shape, uint32_t count);
    std::vector<QuadVertex> vertices_;
    std::vector<QuadRun> runs_;
    bool broken_ = false;
};

// A colour channel as the byte a vertex carries (clamped to 0..1 first).
uint8_t ColorByte(float channel);

}  // namespace engine::gl
