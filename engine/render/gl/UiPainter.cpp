/*
 * Turns one UI item into batch triangles: Paint hands an image to PaintImage or, failing that, a
 * text to PaintText. PaintImage tries the icon atlas first and falls back to a rounded shape,
 * whole, cropped or swept as a fan. Those shapes carry vertex offsets from the full rectangle's
 * centre and that rectangle's half size, so the shader rounds the full outline whatever part is
 * covered. Text is fitted, then laid out through the shared layout_, whose quads are sent out
 * before the next text replaces them.
 */
#include "engine/render/gl/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/IconBook.h"
#include "engine/render/gl/FontAtlas.h"
#include "engine/render/gl/IconAtlas.h"
#include "engine/render/gl/QuadBatch.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIWalk.h"

namespace engine::gl {
namespace {

constexpr float kCornerPixels = 16;    // corner radius of panels and buttons, canvas units
constexpr float kTextOutline = 0.14f;  // distance-field units
constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

Color Tint(Color c, Color t) { return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a}; }

QuadCorner Corner(float x, float y, Vector2 uv, Color c) { return {{x, y, 0}, uv, c}; }

// Sprites whose names say they are round draw as discs.
bool IsRoundSprite(std::string_view name) {
    // The match is case-sensitive and may sit anywhere in the name: "gold_coin" counts, "Coin"
    // does not.
    for (std::string_view word : {"coin", "circle", "dot", "money", "round"})
        if (name.find(word) != std::string_view::npos) return true;
    return false;
}

// Greyed sprites ("age03_grey") lose their colour.
Color SpriteColor(std::string_view sprite, Color c) {
    bool greyed = false;
    IconBook::Base(sprite, &greyed);
    if (!greyed) return c;
    // Weighted brightness, then a fifth darker: pure white becomes 0.8 grey and pure red 0.24.
    const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {grey * 0.8f, grey * 0.8f, grey * 0.8f, c.a};
}

float CornerRadius(const UIDrawItem& item, Vector2 screen) {
    const Rect& r = item.rect;
    // A cover or a bar across the whole screen has no corners to show.
    if (r.width >= screen.x - 0.5f || r.height >= screen.y - 0.5f) return 0;
    const float shortSide = std::min(r.width, r.height);
    if (item.image && IsRoundSprite(item.image->sprite)) return shortSide * 0.5f;
    // At a pixelScale of 2, a 200 by 60 button gets min(15, 32) = 15 and a 400 by 200 panel
    // min(50, 32) = 32.
    return std::min(shortSide * 0.25f, kCornerPixels * item.pixelScale);
}

// The point where a ray from the centre at `angle` (radians) leaves the rect.
Vector2 OnBoundary(Rect r, float angle) {
    const Vector2 c = r.Center();
    const float dx = std::cos(angle), dy = std::sin(angle);
    // Distances along the ray to the vertical and the horizontal sides; the nearer one is where it
    // leaves. A component near zero gets infinity instead of a division by almost nothing.
    const float tx = std::fabs(dx) > 1e-6f ? r.width * 0.5f / std::fabs(dx) : Mathf::Infinity;
    const float ty = std::fabs(dy) > 1e-6f ? r.height * 0.5f / std::fabs(dy) : Mathf::Infinity;
    const float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

// `part` says what is covered, `full` where the outline runs: a bar half filled from the left
// keeps its round left end and is cut straight on the right.
void PaintRoundedRect(QuadBatch& out, Rect full, Rect part, Color color, float radius) {
    if (part.width <= 0 || part.height <= 0) return;
    const Vector2 c = full.Center();
    const Vector3 params{full.width * 0.5f, full.height * 0.5f, radius};
    const float x0 = part.x, y0 = part.y, x1 = part.x + part.width, y1 = part.y + part.height;
    out.Quad(Corner(x0, y0, {x0 - c.x, y0 - c.y}, color), Corner(x1, y0, {x1 - c.x, y0 - c.y}, color),
             Corner(x1, y1, {x1 - c.x, y1 - c.y}, color), Corner(x0, y1, {x0 - c.x, y1 - c.y}, color),
             QuadShape::RoundedRect, params);
}

void PaintRadialFill(QuadBatch& out, Rect full, float amount, int origin, bool clockwise, Color color, float radius) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0 || full.width <= 0 || full.height <= 0) return;
    if (amount >= 1) return PaintRoundedRect(out, full, full, color, radius);
    const float pi = Mathf::PI;
    const float start = origin == 1 ? -pi * 0.5f : pi * 0.5f;
    const float sweep = (clockwise ? -1.0f : 1.0f) * amount * 2 * pi;
    // The fan needs a vertex at each corner the sweep passes: between them the
    // boundary is straight, so one triangle per edge piece is exact.
    const Vector2 c = full.Center();
    const float cornerAngles[4] = {std::atan2(full.height, full.width), std::atan2(full.height, -full.width),
                                   std::atan2(-full.height, -full.width), std::atan2(-full.height, full.width)};
    // Room for the start, up to four corners and the end.
    float angles[6];
    int count = 0;
    angles[count++] = start;
    // Corners in sweep order: walk the four corner directions from the start.
    float steps[4];
    int stepCount = 0;
    for (float a : cornerAngles) {
        float d = clockwise ? start - a : a - start;  // how far along the sweep, 0..2pi
        // Wraps into one turn. On a square half filled clockwise from the top, the corners lie 45,
        // 135, 225 and 315 degrees along; the last two are past the 180 degree sweep, which leaves
        // three triangles.
        d = d - std::floor(d / (2 * pi)) * 2 * pi;
        // A corner that coincides with either end of the sweep is dropped, since it would add a
        // triangle of no area.
        if (d <= 1e-5f || d >= std::fabs(sweep)) continue;
        int at = stepCount++;  // insertion keeps them in sweep order
        for (; at > 0 && steps[at - 1] > d; --at) steps[at] = steps[at - 1];
        steps[at] = d;
    }
    for (int i = 0; i < stepCount; ++i) angles[count++] = start + (clockwise ? -steps[i] : steps[i]);
    angles[count++] = start + sweep;

    const Vector3 params{full.width * 0.5f, full.height * 0.5f, radius};
    const QuadCorner centre = Corner(c.x, c.y, {0, 0}, color);
    for (int i = 0; i + 1 < count; ++i) {
        const Vector2 a = OnBoundary(full, angles[i]), b = OnBoundary(full, angles[i + 1]);
        out.Triangle(centre, Corner(a.x, a.y, {a.x - c.x, a.y - c.y}, color),
                     Corner(b.x, b.y, {b.x - c.x, b.y - c.y}, color), QuadShape::RoundedRect, params);
    }
}

// An origin of 1 fills from the right or the top, other values from the left or the bottom: 200
// wide at 0.25 from the right gives x + 150 and a width of 50. Other methods, Radial included,
// return the whole rectangle.
Rect FilledPart(const Image& image, Rect r) {
    const float amount = image.fillAmount();
    if (image.fillMethod == FillMethod::Horizontal) {
        const float w = r.width * amount;
        return {image.fillOrigin == 1 ? r.x + r.width - w : r.x, r.y, w, r.height};
    }
    if (image.fillMethod == FillMethod::Vertical) {
        const float h = r.height * amount;
        return {r.x, image.fillOrigin == 1 ? r.y + r.height - h : r.y, r.width, h};
    }
    return r;
}

void UiPainter::Paint(const UIDrawItem& item, Vector2 screen, QuadBatch& out) {
    if (item.image) PaintImage(item, screen, out);
    else if (item.text) PaintText(item, out);
}

// The picture's part that the image's fill shows, its texture coordinates cut alike.
bool UiPainter::PaintIcon(const UIDrawItem& item, Color color, QuadBatch& out) {
    const Image& image = *item.image;
    Rect uv;
    if (!icons_ || image.sprite.empty() || !icons_->Find(image.sprite, uv)) return false;
    const Rect& r = item.rect;
    const Rect part = FilledPart(image, r);
    // Still true: returning false for an icon filled to nothing would start the fallback, down to
    // a button's shadow. The check also keeps zero sizes out of the divisions below.
    if (part.width <= 0 || part.height <= 0 || r.width <= 0 || r.height <= 0) return true;
    auto corner = [&](float x, float y) {
        const Vector2 t{uv.x + (x - r.x) / r.width * uv.width, uv.y + (y - r.y) / r.height * uv.height};
        return Corner(x, y, t, color);
    };
    bool grey = false;
    IconBook::Base(image.sprite, &grey);
    const float x0 = part.x, y0 = part.y, x1 = part.x + part.width, y1 = part.y + part.height;
    // The first parameter is how far the shader mixes towards the picture's own brightness.
    out.Quad(corner(x0, y0), corner(x1, y0), corner(x1, y1), corner(x0, y1), QuadShape::Icon, {grey ? 1.0f : 0.0f, 0, 0});
    return true;
}

void UiPainter::PaintImage(const UIDrawItem& item, Vector2 screen, QuadBatch& out) {
    const Image& image = *item.image;
    if (PaintIcon(item, item.color, out)) return;
    Color color = SpriteColor(image.sprite, item.color);
    const float radius = CornerRadius(item, screen);
    const Rect& rect = item.rect;
    if (const Button* button = image.gameObject().GetComponent<Button>()) {
        // Either flag disables the button. The tint comes before the shadow is derived from
        // `color`, so the shadow fades too.
        if (!button->interactable || !item.interactable) color = Tint(color, kDisabledTint);
        // A darker copy below lifts the button off the screen.
        const float drop = std::max(3.0f, rect.height * 0.06f);
        // The drop is 6 for a height of 100 and stays at 3 up to a height of 50.
        const Rect shadow{rect.x, rect.y - drop, rect.width, rect.height};
        PaintRoundedRect(out, shadow, shadow, {color.r * 0.55f, color.g * 0.55f, color.b * 0.6f, color.a * 0.9f}, radius);
    }
    if (image.fillMethod == FillMethod::Radial)
        PaintRadialFill(out, rect, image.fillAmount(), image.fillOrigin, image.fillClockwise, color, radius);
    else PaintRoundedRect(out, rect, FilledPart(image, rect), color, radius);
}

void UiPainter::PaintText(const UIDrawItem& item, QuadBatch& out) {
    const Text& text = *item.text;
    const float size =
        layout_.FitSize(font_, text.text, static_cast<float>(text.fontSize) * item.pixelScale, item.rect, true);
    // Box and wrapping must match the FitSize call, or the size found would not suit these lines.
    layout_.Layout(font_, text.text, size, text.alignment, item.rect, true);
    const Vector3 params{kTextOutline, 0, 0};
    const Color c = item.color;
    // v0 belongs to the top of a glyph, so the bottom corners take v1.
    for (const GlyphQuad& q : layout_.quads())
        out.Quad(Corner(q.x0, q.y0, {q.u0, q.v1}, c), Corner(q.x1, q.y0, {q.u1, q.v1}, c),
                 Corner(q.x1, q.y1, {q.u1, q.v0}, c), Corner(q.x0, q.y1, {q.u0, q.v0}, c), QuadShape::Glyph, params);
}

}  // namespace engine::gl
