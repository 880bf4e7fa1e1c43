/*
 * Turns a UTF-8 string into glyph quads in two passes. BreakLines decodes the text and records
 * byte ranges and widths in lines_; Layout decodes those ranges again with the same kerning and
 * advances and places the quads from the top line down. FitSize reruns BreakLines at shrinking
 * sizes, overwriting lines_ but leaving quads_ alone, so a caller wanting shrunk text calls it
 * first and hands the returned size to Layout.
 */
#include "engine/render/gl/TextLayout.h"

#include "engine/render/gl/FontAtlas.h"

namespace engine::gl {
namespace {

// The anchor's numeric value is read as a three-by-three grid, row by row: 5 gives column 2 and
// row 1.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

}  // namespace

// `pos` must be inside the text, as the first byte is read unchecked. For E2 82 AC the lead gives
// two extra bytes and the value 2, and the loop shifts in 02 and 2C to reach U+20AC.
uint32_t NextCodepoint(std::string_view s, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    const uint8_t c = byte(pos);
    const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra == 0) {
        ++pos;
        return c;
    }
    if (extra < 0 || pos + static_cast<size_t>(extra) >= s.size()) {
        ++pos;
        return 0xFFFD;
    }
    uint32_t cp = c & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const uint8_t next = byte(pos + static_cast<size_t>(i));
        // Skipping one byte lets the byte that broke the sequence be read afresh: C3 41 gives
        // U+FFFD and then 'A'.
        if ((next >> 6) != 2) {
            ++pos;
            return 0xFFFD;
        }
        cp = cp << 6 | (next & 0x3F);
    }
    pos += static_cast<size_t>(extra) + 1;
    return cp;
}

// A `maxWidth` of 0 turns wrapping off. At least one line is recorded even for empty text, so
// `lines_.size() - 1` cannot underflow afterwards.
void TextLayout::BreakLines(const FontAtlas& font, std::string_view text, float size, float maxWidth) {
    lines_.clear();
    size_t lineBegin = 0, pos = 0;
    float width = 0;         // of the line so far, trailing spaces included
    float widthToSpace = 0;  // of the line up to its last space
    size_t lastSpace = 0, afterSpace = 0;
    bool hasSpace = false;
    uint32_t prev = 0;
    auto startLine = [&](size_t at) {
        lineBegin = pos = at;
        width = widthToSpace = 0;
        hasSpace = false;
        prev = 0;
    };
    while (pos < text.size()) {
        const size_t at = pos;
        const uint32_t cp = NextCodepoint(text, pos);
        if (cp == '\n') {
            lines_.push_back({lineBegin, at, hasSpace && afterSpace == at ? widthToSpace : width});
            startLine(pos);
            continue;
        }
        const float advance = (font.Find(cp).advance + font.Kerning(prev, cp)) * size;
        if (cp == ' ') {
            if (!hasSpace || afterSpace != at) widthToSpace = width;  // a run of spaces counts from its first
            hasSpace = true;
            lastSpace = at;
            afterSpace = pos;
        } else if (maxWidth > 0 && hasSpace && width + advance > maxWidth) {
            // Break before the word that overflows and lay it out again on the next line.
            lines_.push_back({lineBegin, lastSpace, widthToSpace});
            // Goes back to the overflowing word's first byte. The new line has no space yet, so a
            // word wider than the line stays whole and the loop cannot break at the same place
            // again.
            startLine(afterSpace);
            continue;
        }
        width += advance;
        prev = cp;
    }
    const bool trailingSpace = hasSpace && afterSpace == text.size();
    lines_.push_back({lineBegin, text.size(), trailingSpace ? widthToSpace : width});
}

float TextLayout::FitSize(const FontAtlas& font, std::string_view text, float size, Rect box, bool wrap) {
    if (text.empty() || size <= 0 || box.width <= 0 || box.height <= 0) return size;
    constexpr int kTries = 6;  // wrapping changes with the size: a few rounds settle it
    for (int i = 0; i < kTries; ++i) {
        BreakLines(font, text, size, wrap ? box.width : 0);
        float widest = 0;
        for (const Line& line : lines_) widest = line.width > widest ? line.width : widest;
        const float tall =
            font.lineHeight() * size * static_cast<float>(lines_.size() - 1) + (font.ascent() - font.descent()) * size;
        const float byWidth = widest > box.width ? box.width / widest : 1;
        const float byHeight = tall > box.height ? box.height / tall : 1;
        const float k = byWidth < byHeight ? byWidth : byHeight;
        if (k >= 1) return size;
        // Text 200 wide in a box 100 wide gives k = 0.5, so the size drops to 0.4975 of itself.
        size *= k * 0.995f;  // a hair under, so rounding never leaves it a pixel over
    }
    return size;
}

void TextLayout::Layout(const FontAtlas& font, std::string_view text, float size, TextAnchor anchor, Rect box, bool wrap) {
    quads_.clear();
    lines_.clear();
    if (text.empty() || size <= 0) return;
    BreakLines(font, text, size, wrap ? box.width : 0);

    const float lineHeight = font.lineHeight() * size;
    // From the first line's ascent to the last line's descent.
    const float blockHeight = lineHeight * static_cast<float>(lines_.size() - 1) + (font.ascent() - font.descent()) * size;
    const int row = Row(anchor), column = Column(anchor);
    // With a box from 0 to 100 and a block 40 tall, top is 100, 70 or 40.
    const float top = row == 0   ? box.y + box.height
                      : row == 1 ? box.y + (box.height + blockHeight) * 0.5f
                                 : box.y + blockHeight;
    float baseline = top - font.ascent() * size;
    for (const Line& line : lines_) {
        float x = column == 0   ? box.x
                  : column == 1 ? box.x + (box.width - line.width) * 0.5f
                                : box.x + box.width - line.width;
        // Kerning restarts on a new line as it does in BreakLines, so the pen covers the measured
        // width.
        uint32_t prev = 0;
        for (size_t pos = line.begin; pos < line.end;) {
            const uint32_t cp = NextCodepoint(text, pos);
            const Glyph& g = font.Find(cp);
            x += font.Kerning(prev, cp) * size;
            if (g.visible)
                quads_.push_back({x + g.x0 * size, baseline + g.y0 * size, x + g.x1 * size, baseline + g.y1 * size, g.u0,
                                  g.v0, g.u1, g.v1});
            x += g.advance * size;
            prev = cp;
        }
        baseline -= lineHeight;
    }
}

}  // namespace engine::gl
