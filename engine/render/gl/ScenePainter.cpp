#include "engine/render/gl/ScenePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/RenderList.h"
#include "engine/render/gl/FontAtlas.h"
#include "engine/render/gl/QuadBatch.h"

namespace engine::gl {
namespace {

constexpr float kUnbounded = 1e6f;      // a box height no label reaches
constexpr float kLabelOutline = 0.18f;  // distance-field units: labels must read against anything
constexpr float kSkyBend = 0.45f;       // screen height fraction where the gradient bends
// Shadows are a cool dark rather than black: they read as shade on a sunny track.
constexpr Color kShadowColor{0.08f, 0.1f, 0.22f, 1};
constexpr float kShadowLift = 0.01f;  // over the ground; the polygon offset does the rest

Color Mix(Color a, Color b, float t) {
    return {Mathf::Lerp(a.r, b.r, t), Mathf::Lerp(a.g, b.g, t), Mathf::Lerp(a.b, b.b, t), Mathf::Lerp(a.a, b.a, t)};
}

}  // namespace

SkyColors SkyFor(Color bg) {
    const Color white = Color::White();
    SkyColors s;
    s.zenith = {bg.r, bg.g, bg.b, 1};
    // Each tone builds on the one before: a zenith channel of 0.5 gives 0.8 at the horizon and
    // 0.88 for the ambient sky.
    s.horizon = Mix(s.zenith, white, 0.6f);
    s.ambientSky = Mix(s.horizon, white, 0.4f);
    s.ambientGround = Mix(s.zenith, Color{0.55f, 0.5f, 0.45f, 1}, 0.6f);
    return s;
}

void PaintSky(QuadBatch& out, Vector2 size, const SkyColors& sky) {
    const Color middle = Mix(sky.horizon, sky.zenith, 0.45f);
    const float bend = size.y * kSkyBend;
    const Vector3 params{};
    // At the far plane (depth 1), behind anything drawn.
    auto at = [](float x, float y, Color c) { return QuadCorner{{x, y, 1}, {0, 0}, c}; };
    // The two quads share the middle colour along their common edge, so no seam shows.
    out.Quad(at(0, 0, sky.horizon), at(size.x, 0, sky.horizon), at(size.x, bend, middle), at(0, bend, middle),
             QuadShape::Plain, params);
    out.Quad(at(0, bend, middle), at(size.x, bend, middle), at(size.x, size.y, sky.zenith), at(0, size.y, sky.zenith),
             QuadShape::Plain, params);
}

void PaintShadow(QuadBatch& out, const ShadowItem& shadow) {
    Color c = kShadowColor;
    c.a = shadow.opacity;
    const Vector3 o{shadow.centre.x, shadow.centre.y + kShadowLift, shadow.centre.z};
    const float r = shadow.radius;
    // Soft discs fade from 0.35 of their radius outward: the quad is a little
    // larger than the shadow so its dark core has the shadow's size.
    const float q = r * 1.25f;
    out.Quad({{o.x - q, o.y, o.z - q}, {-1, -1}, c}, {{o.x + q, o.y, o.z - q}, {1, -1}, c},
             {{o.x + q, o.y, o.z + q}, {1, 1}, c}, {{o.x - q, o.y, o.z + q}, {-1, 1}, c}, QuadShape::SoftDisc,
             Vector3{1, 1, 1});
}

void PaintFlash(QuadBatch& out, Vector2 size, Color tint) {
    if (!(tint.a > 0)) return;
    auto at = [&](float x, float y) { return QuadCorner{{x, y, 0}, {0, 0}, tint}; };
    out.Quad(at(0, 0), at(size.x, 0), at(size.x, size.y), at(0, size.y), QuadShape::Plain, Vector3{});
}

void ScenePainter::PaintLabel(const TextItem& label, Quaternion camera, QuadBatch& out) {
    if (label.lineHeight <= 0) return;
    float size = label.lineHeight / font_.lineHeight();
    if (label.maxWidth > 0) size = layout_.FitSize(font_, label.text, size, Rect{0, 0, label.maxWidth, kUnbounded}, false);
    layout_.Layout(font_, label.text, size, label.anchor, Rect{}, false);
    const Quaternion rotation = label.faceCamera ? camera : label.rotation;
    const Vector3 right = rotation * Vector3{label.scale.x, 0, 0};
    const Vector3 up = rotation * Vector3{0, label.scale.y, 0};
    const Vector3 params{kLabelOutline, 0, 0};
    // Turned to the camera, a label's ends swing out of the sign it is written
    // on and would dip behind it: it is drawn nearer the camera by as much as
    // its ends can swing, so it is always seen whole.
    Vector3 position = label.position;
    if (label.faceCamera) {
        float reach = 0;
        for (const GlyphQuad& q : layout_.quads())
            reach = std::max({reach, std::fabs(q.x0) * label.scale.x, std::fabs(q.x1) * label.scale.x,
                              std::fabs(q.y0) * label.scale.y, std::fabs(q.y1) * label.scale.y});
        position = position - camera * Vector3::Forward() * reach;
    }
    auto at = [&](float x, float y, Vector2 uv) { return QuadCorner{position + right * x + up * y, uv, label.color}; };
    for (const GlyphQuad& q : layout_.quads())
        out.Quad(at(q.x0, q.y0, {q.u0, q.v1}), at(q.x1, q.y0, {q.u1, q.v1}), at(q.x1, q.y1, {q.u1, q.v0}),
                 at(q.x0, q.y1, {q.u0, q.v0}), QuadShape::Glyph, params);
}

void ScenePainter::PaintBillboards(const ParticleItem& item, Quaternion camera, QuadBatch& out) {
    const Vector3 right = camera * Vector3::Right(), up = camera * Vector3::Up();
    const Color tint = item.surface.color;
    const Vector3 params{1, 1, 1};
    for (const Particle& p : item.particles) {
        // Only the centre goes through the matrix; a scale in toWorld spreads the particles but
        // does not enlarge them.
        const Vector3 centre = item.toWorld.MultiplyPoint3x4(p.position);
        const Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        Color c{p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a};
        // Fade out over the last quarter of the particle's life.
        c.a *= Mathf::Clamp01((1 - p.NormalizedAge()) * 4);
        // At age 0.9 the fade leaves 0.4 of the alpha; fully faded or transparent particles cost
        // no quad.
        if (c.a <= 0) continue;
        out.Quad({centre - r - u, {-1, -1}, c}, {centre + r - u, {1, -1}, c}, {centre + r + u, {1, 1}, c},
                 {centre - r + u, {-1, 1}, c}, QuadShape::SoftDisc, params);
    }
}

}  // namespace engine::gl
