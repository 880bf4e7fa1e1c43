#pragma once
// A TrueType font baked into a signed-distance atlas (one channel: 0.5 on the
// glyph's edge, rising inside), so one bake draws crisp text at every size and
// the shader can add an outline. Metrics are in em units: multiply by the
// font size in pixels (or world units) to lay text out.
//
// Baked: printable ASCII and Latin-1; any other character draws as '?'.
//
// Baking takes a large part of a window's start-up, so the atlas can be kept in
// a cache file (engine/platform/CacheFile.h): the file is used while it was made
// from the same font bytes by the same baking and is whole, and made again
// otherwise. A cache that cannot be read or written only costs the bake.
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::gl {

class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Glyph {
    float advance = 0;                     // pen movement, em
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the quad around the pen on the baseline, em, y up
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas coordinates; v0 is the top edge
    bool visible = false;                  // false: nothing to draw (a space)
};

class FontAtlas {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr float kBakePixels = 48;  // em size of the baked glyphs
    static constexpr int kPadding = 6;        // distance field reach around each glyph, baked pixels

    // Throws FontError naming `path` when it cannot be read or is no font.
    explicit FontAtlas(const std::string& path = kDefaultPath);
    // The same atlas, taken from `cachePath` when that holds this font's bake and
    // baked into it otherwise (its directories are made). Empty: no cache.
    FontAtlas(const std::string& path, const std::string& cachePath);

    // Whether the atlas came from the cache file rather than a bake.
    bool fromCache() const { return fromCache_; }

    const Glyph& Find(uint32_t codepoint) const;
    float Kerning(uint32_t left, uint32_t right) const;  // em, ASCII pairs only
    float ascent() const { return ascent_; }             // em above the baseline
    float descent() const { return descent_; }           // em below it (negative)
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

private:
    void Bake(const std::vector<unsigned char>& file, const std::string& path);
    bool ReadCache(std::span<const uint8_t> payload);
    std::vector<uint8_t> WriteCache() const;

    static constexpr uint32_t kFirst = 32, kLast = 255;
    static constexpr uint32_t kAsciiLast = 126;
    static constexpr size_t kAsciiCount = kAsciiLast - kFirst + 1;

    std::array<Glyph, kLast - kFirst + 1> glyphs_{};
    std::vector<float> kerning_;  // kAsciiCount x kAsciiCount
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
    bool fromCache_ = false;
};

}  // namespace engine::gl
