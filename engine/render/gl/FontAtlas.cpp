/*
 * Turns a TrueType font into a single texture of signed distance fields plus the metrics needed to
 * lay out text, all measured in ems. Bake does the work with stb_truetype: it renders each glyph,
 * packs the bitmaps in rows, copies them into the atlas and tabulates kerning. Given a cache path,
 * the constructor first tries to restore an earlier result, and on a miss it bakes and stores a
 * new one. WriteCache and ReadCache must agree field by field. Find and Kerning then answer from
 * the tables without touching the font again.
 */
#include "engine/render/gl/FontAtlas.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/platform/CacheFile.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine::gl {
namespace {

constexpr int kAtlasWidth = 1024;
// The distance value on a glyph's outline; larger values lie inside and smaller ones outside.
constexpr unsigned char kOnEdge = 128;

std::vector<unsigned char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FontError("cannot read the font " + path + " (install fonts-dejavu-core)");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a cache file must have been made from: the font's bytes and the way
// they are baked.
constexpr uint32_t kCacheVersion = 2;
constexpr platform::CacheKind kCacheKind = {'S', 'S', 'F', 'O', 'N', 'T', 'S', 'D'};

// The digest of the bake settings feeds into that of the font, so a change to either gives another
// key and old cache files no longer match.
uint64_t CacheKey(const std::vector<unsigned char>& file) {
    platform::ByteWriter bake;
    bake.Put(kCacheVersion);
    bake.Put(FontAtlas::kBakePixels);
    bake.Put(FontAtlas::kPadding);
    return platform::Digest(file, platform::Digest(bake.bytes()));
}

// The pixels are allocated by stb_truetype; Bake releases them with stbtt_FreeSDF once they are
// copied.
struct Bitmap {
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* data = nullptr;
};

}  // namespace

FontAtlas::FontAtlas(const std::string& path) { Bake(ReadAll(path), path); }

FontAtlas::FontAtlas(const std::string& path, const std::string& cachePath) {
    // The font is read even when the cache will serve, because the key depends on its bytes.
    const std::vector<unsigned char> file = ReadAll(path);
    if (cachePath.empty()) {
        Bake(file, path);
        return;
    }
    const uint64_t key = CacheKey(file);
    if (const auto kept = platform::ReadCacheFile(cachePath, kCacheKind, key); kept && ReadCache(*kept)) {
        fromCache_ = true;
        return;
    }
    // Bake throws on a bad font before the next line runs, so no cache file is written for one.
    Bake(file, path);
    platform::WriteCacheFile(cachePath, kCacheKind, key, WriteCache());
}

void FontAtlas::Bake(const std::vector<unsigned char>& file, const std::string& path) {
    stbtt_fontinfo font;
    // An empty file is caught first because stb_truetype gets a bare pointer with no length and
    // would read past the end.
    if (file.empty() || !stbtt_InitFont(&font, file.data(), stbtt_GetFontOffsetForIndex(file.data(), 0)))
        throw FontError("not a TrueType font: " + path);

    // This scale turns font units into baked pixels and em turns those into ems, so the bake size
    // cancels out: an advance of 1024 in a font of 2048 units per em becomes 0.5.
    const float scale = stbtt_ScaleForMappingEmToPixels(&font, kBakePixels);
    const float em = 1.0f / kBakePixels;  // baked pixels to em
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &lineGap);
    ascent_ = static_cast<float>(ascent) * scale * em;
    descent_ = static_cast<float>(descent) * scale * em;
    lineGap_ = static_cast<float>(lineGap) * scale * em;

    // Distance fields for every glyph, then a shelf packing into one atlas.
    std::array<Bitmap, kLast - kFirst + 1> bitmaps{};
    for (uint32_t cp = kFirst; cp <= kLast; ++cp) {
        Glyph& g = glyphs_[cp - kFirst];
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font, static_cast<int>(cp), &advance, &bearing);
        g.advance = static_cast<float>(advance) * scale * em;
        // The advance is already stored at this point; only the bitmap is skipped.
        if (cp > kAsciiLast && cp < 160) continue;  // control characters
        Bitmap& b = bitmaps[cp - kFirst];
        // The value falls from kOnEdge at the outline to 0 at kPadding pixels outside it, so the
        // field fades out just at the bitmap's border. Glyphs without an outline, such as the
        // space, give null and stay invisible.
        b.data = stbtt_GetCodepointSDF(&font, scale, static_cast<int>(cp), kPadding, kOnEdge,
                                       static_cast<float>(kOnEdge) / kPadding, &b.w, &b.h, &b.xoff, &b.yoff);
    }
    int x = 1, y = 1, rowHeight = 0;
    std::array<std::pair<int, int>, kLast - kFirst + 1> places{};
    for (size_t i = 0; i < bitmaps.size(); ++i) {
        const Bitmap& b = bitmaps[i];
        if (!b.data) continue;
        // At x = 990 a bitmap 40 wide would need 1031 columns, so it starts a new row below the
        // tallest bitmap of the current one. The one-pixel gaps keep texture filtering from
        // picking up a neighbour.
        if (x + b.w + 1 > kAtlasWidth) {
            x = 1;
            y += rowHeight + 1;
            rowHeight = 0;
        }
        places[i] = {x, y};
        x += b.w + 1;
        rowHeight = std::max(rowHeight, b.h);
    }
    width_ = kAtlasWidth;
    // The height doubles until the last row fits: 300 used rows give 512.
    height_ = 64;
    while (height_ < y + rowHeight + 1) height_ *= 2;
    // Zero means far outside any outline, so the gaps between glyphs draw nothing.
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);

    for (size_t i = 0; i < bitmaps.size(); ++i) {
        Bitmap& b = bitmaps[i];
        if (!b.data) continue;
        const auto [px, py] = places[i];
        for (int row = 0; row < b.h; ++row) std::copy_n(b.data + row * b.w, b.w, pixels_.begin() + (py + row) * width_ + px);
        Glyph& g = glyphs_[i];
        g.visible = true;
        g.x0 = static_cast<float>(b.xoff) * em;
        g.x1 = static_cast<float>(b.xoff + b.w) * em;
        // Bitmap offsets count downwards from the baseline while glyph coordinates go up, hence
        // the sign change. An offset of -30 with a height of 38 spans 30 pixels above the baseline
        // to 8 below it.
        g.y1 = static_cast<float>(-b.yoff) * em;
        g.y0 = static_cast<float>(-(b.yoff + b.h)) * em;
        g.u0 = static_cast<float>(px) / static_cast<float>(width_);
        g.u1 = static_cast<float>(px + b.w) / static_cast<float>(width_);
        g.v0 = static_cast<float>(py) / static_cast<float>(height_);
        g.v1 = static_cast<float>(py + b.h) / static_cast<float>(height_);
        stbtt_FreeSDF(b.data, nullptr);
        b.data = nullptr;
    }

    // One row per left character and one column per right character, limited to ASCII to keep the
    // table small.
    kerning_.assign(kAsciiCount * kAsciiCount, 0);
    for (uint32_t a = kFirst; a <= kAsciiLast; ++a)
        for (uint32_t b = kFirst; b <= kAsciiLast; ++b)
            kerning_[(a - kFirst) * kAsciiCount + (b - kFirst)] =
                static_cast<float>(stbtt_GetCodepointKernAdvance(&font, static_cast<int>(a), static_cast<int>(b))) * scale *
                em;
}

// Any change to this order or to the fields needs the same change in ReadCache and a new
// kCacheVersion, or old files would be misread.
std::vector<uint8_t> FontAtlas::WriteCache() const {
    platform::ByteWriter out;
    const float metrics[] = {ascent_, descent_, lineGap_};
    const int32_t size[] = {width_, height_};
    out.PutAll(metrics);
    out.PutAll(size);
    for (const Glyph& g : glyphs_) {
        const float f[] = {g.advance, g.x0, g.y0, g.x1, g.y1, g.u0, g.v0, g.u1, g.v1};
        out.PutAll(f);
        out.Put(static_cast<uint8_t>(g.visible ? 1 : 0));
    }
    out.PutAll(kerning_);
    out.PutAll(pixels_);
    return out.bytes();
}

// Fills nothing it keeps unless the payload is a whole bake of a size this
// baking makes.
bool FontAtlas::ReadCache(std::span<const uint8_t> payload) {
    platform::ByteReader in(payload);
    float metrics[3];
    int32_t size[2];
    if (!in.TakeAll(metrics) || !in.TakeAll(size)) return false;
    // Checked before the pixel buffer is allocated, so a damaged size cannot ask for an enormous
    // one.
    if (size[0] != kAtlasWidth || size[1] < 64 || size[1] > 16 * kAtlasWidth) return false;
    std::array<Glyph, kLast - kFirst + 1> glyphs{};
    for (Glyph& g : glyphs) {
        float f[9];
        uint8_t visible = 0;
        if (!in.TakeAll(f) || !in.Take(visible)) return false;
        g = {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], visible == 1};
    }
    std::vector<float> kerning(kAsciiCount * kAsciiCount);
    std::vector<uint8_t> pixels(static_cast<size_t>(size[0]) * static_cast<size_t>(size[1]));
    // Leftover bytes are refused as well, since they mean the payload has another layout.
    if (!in.TakeAll(kerning) || !in.TakeAll(pixels) || !in.AtEnd()) return false;
    // Members change only from here on, after every read has succeeded, so a failed call leaves
    // the atlas untouched for Bake.
    ascent_ = metrics[0];
    descent_ = metrics[1];
    lineGap_ = metrics[2];
    width_ = size[0];
    height_ = size[1];
    glyphs_ = glyphs;
    kerning_ = std::move(kerning);
    pixels_ = std::move(pixels);
    return true;
}

const Glyph& FontAtlas::Find(uint32_t cp) const {
    // The excluded range matches the control characters that Bake skips. These and anything
    // outside the table show as a question mark, so callers always get a usable glyph.
    if (cp >= kFirst && cp <= kLast && (cp <= kAsciiLast || cp >= 160)) return glyphs_[cp - kFirst];
    return glyphs_['?' - kFirst];
}

float FontAtlas::Kerning(uint32_t a, uint32_t b) const {
    // Order matters: a is the left character and b the right one.
    if (a < kFirst || a > kAsciiLast || b < kFirst || b > kAsciiLast) return 0;
    return kerning_[(a - kFirst) * kAsciiCount + (b - kFirst)];
}

}  // namespace engine::gl
