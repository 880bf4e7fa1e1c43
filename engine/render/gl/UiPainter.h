#pragma once
// Paints the user interface's draw items into a quad batch, in the order given:
// images as rounded rectangles (square where they span the screen) or as the
// icon atlas's picture of their sprite, filled
// images cut to their fill amount, buttons lifted by a drop shadow and greyed
// while not interactable, and text through the font atlas with a soft outline.
#include "engine/math/Color.h"
#include "engine/render/gl/TextLayout.h"

namespace engine {
struct UIDrawItem;
class Image;
}  // namespace engine

namespace engine::gl {

class FontAtlas;
class IconAtlas;
class QuadBatch;

class UiPainter {
public:
    explicit UiPainter(const FontAtlas& font) : font_(font) {}

    // `screen`: the size of the screen the rects are in, pixels.
    void Paint(const UIDrawItem& item, Vector2 screen, QuadBatch& out);
    // Images whose sprite has a picture here show it instead of their shape.
    void SetIcons(const IconAtlas* icons) { icons_ = icons; }

private:
    void PaintImage(const UIDrawItem& item, Vector2 screen, QuadBatch& out);
    bool PaintIcon(const UIDrawItem& item, Color color, QuadBatch& out);
    void PaintText(const UIDrawItem& item, QuadBatch& out);

    const FontAtlas& font_;
    const IconAtlas* icons_ = nullptr;
    TextLayout layout_;
};

// Pieces shared with the scene's flat shapes.
// A rounded rectangle `full`, of which only the part inside `part` is drawn.
void PaintRoundedRect(QuadBatch& out, Rect full, Rect part, Color color, float radius);
// The pie slice of `full` that a radial fill of `amount` shows, starting at the
// top (origin 0) or the bottom (origin 1) and turning clockwise or not.
void PaintRadialFill(QuadBatch& out, Rect full, float amount, int origin, bool clockwise, Color color, float radius);
// The part of an image's rect that its fill shows (None and Radial: all of it).
Rect FilledPart(const Image& image, Rect rect);

}  // namespace engine::gl
