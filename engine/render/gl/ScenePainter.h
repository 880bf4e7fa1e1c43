#pragma once
// The scene's flat shapes: the sky behind everything, blob shadows on the
// ground, world labels (TextMesh), camera-facing particle billboards and the
// flash over the view, as quad-batch triangles.
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/render/gl/TextLayout.h"

namespace engine {
struct ParticleItem;
struct ShadowItem;
struct TextItem;
}  // namespace engine

namespace engine::gl {

class FontAtlas;
class QuadBatch;

// The sky's gradient from the camera's background colour; the horizon colour is
// also the fog's, so far things melt into the sky.
struct SkyColors {
    Color zenith;
    Color horizon;
    Color ambientSky;     // light from above on lit surfaces
    Color ambientGround;  // light from below
};
SkyColors SkyFor(Color background);

// A vertical gradient over a screen of `size` pixels, in screen coordinates, at
// the far plane's depth.
void PaintSky(QuadBatch& out, Vector2 size, const SkyColors& sky);

// A blob shadow: a soft dark disc lying flat on the ground, in world coordinates.
void PaintShadow(QuadBatch& out, const ShadowItem& shadow);

// A tint over a screen of `size` pixels (a hit's flash), in screen coordinates.
void PaintFlash(QuadBatch& out, Vector2 size, Color tint);

class ScenePainter {
public:
    explicit ScenePainter(const FontAtlas& font) : font_(font) {}

    // `camera`: the camera's world rotation (labels that face it, billboards).
    void PaintLabel(const TextItem& label, Quaternion camera, QuadBatch& out);
    void PaintBillboards(const ParticleItem& particles, Quaternion camera, QuadBatch& out);

private:
    const FontAtlas& font_;
    TextLayout layout_;
};

}  // namespace engine::gl
