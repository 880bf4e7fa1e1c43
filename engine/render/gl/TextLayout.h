#pragma once
// Lays a string out in glyph quads: lines broken at '\n' and, when wrapping,
// between words that would overflow the box; each line aligned left, centred
// or right, and the block of lines aligned to the top, middle or bottom of the
// box. A zero-size box puts the anchor point of the block at the box's corner
// (how world labels sit on their object). Coordinates are y up, in the units of
// `size` (the em size). Text is UTF-8; quads are kept between calls.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace engine::gl {

class FontAtlas;

struct GlyphQuad {
    float x0, y0, x1, y1;  // bottom-left and top-right corners
    float u0, v0, u1, v1;  // atlas coordinates of the same corners' left/top and right/bottom
};

class TextLayout {
public:
    void Layout(const FontAtlas& font, std::string_view text, float size, TextAnchor anchor, Rect box, bool wrap);
    // The largest size up to `size` at which the text fits `box`: no line wider
    // than the box (wrapped first, when `wrap`) and the lines no taller than it.
    // Text never shows cut: it shrinks instead. A box without width or height
    // has no bounds to fit and keeps `size`.
    float FitSize(const FontAtlas& font, std::string_view text, float size, Rect box, bool wrap);

    std::span<const GlyphQuad> quads() const { return quads_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }

private:
    struct Line {
        size_t begin, end;  // bytes of the text
        float width;        // trailing spaces excluded
    };
    void BreakLines(const FontAtlas& font, std::string_view text, float size, float maxWidth);

    std::vector<Line> lines_;
    std::vector<GlyphQuad> quads_;
};

// The next code point of UTF-8 `text` at `pos`, advancing `pos` (a malformed
// byte reads as U+FFFD and skips one byte).
uint32_t NextCodepoint(std::string_view text, size_t& pos);

}  // namespace engine::gl
