#include "engine/render/gl/FontAtlas.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine::gl {
namespace {

constexpr int kAtlasWidth = 1024;
constexpr unsigned char kOnEdge = 128;

std::vector<unsigned char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FontError("cannot read the font " + path + " (install fonts-dejavu-core)");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a cache file must have been made from: the font's bytes and the way
// they are baked (FNV-1a over both).
constexpr uint32_t kCacheVersion = 1;
constexpr char kCacheMagic[8] = {'S', 'S', 'F', 'O', 'N', 'T', 'S', 'D'};

uint64_t CacheKey(const std::vector<unsigned char>& file) {
    uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    const float bake[] = {FontAtlas::kBakePixels, static_cast<float>(FontAtlas::kPadding)};
    mix(&kCacheVersion, sizeof kCacheVersion);
    mix(bake, sizeof bake);
    mix(file.data(), file.size());
    return h;
}

template <class T>
void Put(std::ostream& out, const T* data, size_t count = 1) {
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(sizeof(T) * count));
}
template <class T>
bool Take(std::istream& in, T* data, size_t count = 1) {
    const auto bytes = static_cast<std::streamsize>(sizeof(T) * count);
    return in.read(reinterpret_cast<char*>(data), bytes) && in.gcount() == bytes;
}

struct Bitmap {
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* data = nullptr;
};

}  // namespace

FontAtlas::FontAtlas(const std::string& path) { Bake(ReadAll(path), path); }

FontAtlas::FontAtlas(const std::string& path, const std::string& cachePath) {
    const std::vector<unsigned char> file = ReadAll(path);
    if (cachePath.empty()) {
        Bake(file, path);
        return;
    }
    const uint64_t key = CacheKey(file);
    if (std::ifstream in(cachePath, std::ios::binary); in && ReadCache(in, key)) {
        fromCache_ = true;
        return;
    }
    Bake(file, path);
    // Written beside and moved in place: a reader never sees half a file.
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path target(cachePath);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
    const fs::path part = target.string() + "." + std::to_string(::getpid()) + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (out) WriteCache(out, key);
        if (!out) {
            out.close();
            fs::remove(part, error);
            return;
        }
    }
    fs::rename(part, target, error);
    if (error) fs::remove(part, error);
}

void FontAtlas::Bake(const std::vector<unsigned char>& file, const std::string& path) {
    stbtt_fontinfo font;
    if (file.empty() || !stbtt_InitFont(&font, file.data(), stbtt_GetFontOffsetForIndex(file.data(), 0)))
        throw FontError("not a TrueType font: " + path);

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
        if (cp > kAsciiLast && cp < 160) continue;  // control characters
        Bitmap& b = bitmaps[cp - kFirst];
        b.data = stbtt_GetCodepointSDF(&font, scale, static_cast<int>(cp), kPadding, kOnEdge,
                                       static_cast<float>(kOnEdge) / kPadding, &b.w, &b.h, &b.xoff, &b.yoff);
    }
    int x = 1, y = 1, rowHeight = 0;
    std::array<std::pair<int, int>, kLast - kFirst + 1> places{};
    for (size_t i = 0; i < bitmaps.size(); ++i) {
        const Bitmap& b = bitmaps[i];
        if (!b.data) continue;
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
    height_ = 64;
    while (height_ < y + rowHeight + 1) height_ *= 2;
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
        g.y1 = static_cast<float>(-b.yoff) * em;
        g.y0 = static_cast<float>(-(b.yoff + b.h)) * em;
        g.u0 = static_cast<float>(px) / static_cast<float>(width_);
        g.u1 = static_cast<float>(px + b.w) / static_cast<float>(width_);
        g.v0 = static_cast<float>(py) / static_cast<float>(height_);
        g.v1 = static_cast<float>(py + b.h) / static_cast<float>(height_);
        stbtt_FreeSDF(b.data, nullptr);
        b.data = nullptr;
    }

    kerning_.assign(kAsciiCount * kAsciiCount, 0);
    for (uint32_t a = kFirst; a <= kAsciiLast; ++a)
        for (uint32_t b = kFirst; b <= kAsciiLast; ++b)
            kerning_[(a - kFirst) * kAsciiCount + (b - kFirst)] =
                static_cast<float>(stbtt_GetCodepointKernAdvance(&font, static_cast<int>(a), static_cast<int>(b))) * scale *
                em;
}

void FontAtlas::WriteCache(std::ostream& out, uint64_t key) const {
    Put(out, kCacheMagic, sizeof kCacheMagic);
    Put(out, &key);
    const float metrics[] = {ascent_, descent_, lineGap_};
    Put(out, metrics, 3);
    const int32_t size[] = {width_, height_};
    Put(out, size, 2);
    for (const Glyph& g : glyphs_) {
        const float f[] = {g.advance, g.x0, g.y0, g.x1, g.y1, g.u0, g.v0, g.u1, g.v1};
        Put(out, f, 9);
        const uint8_t visible = g.visible ? 1 : 0;
        Put(out, &visible);
    }
    Put(out, kerning_.data(), kerning_.size());
    Put(out, pixels_.data(), pixels_.size());
}

// Fills nothing it keeps unless the whole file is this bake's.
bool FontAtlas::ReadCache(std::istream& in, uint64_t key) {
    char magic[sizeof kCacheMagic];
    uint64_t stored = 0;
    if (!Take(in, magic, sizeof magic) || std::memcmp(magic, kCacheMagic, sizeof magic) != 0) return false;
    if (!Take(in, &stored) || stored != key) return false;
    float metrics[3];
    int32_t size[2];
    if (!Take(in, metrics, 3) || !Take(in, size, 2)) return false;
    if (size[0] != kAtlasWidth || size[1] < 64 || size[1] > 16 * kAtlasWidth) return false;
    std::array<Glyph, kLast - kFirst + 1> glyphs{};
    for (Glyph& g : glyphs) {
        float f[9];
        uint8_t visible = 0;
        if (!Take(in, f, 9) || !Take(in, &visible)) return false;
        g = {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], visible == 1};
    }
    std::vector<float> kerning(kAsciiCount * kAsciiCount);
    std::vector<uint8_t> pixels(static_cast<size_t>(size[0]) * static_cast<size_t>(size[1]));
    if (!Take(in, kerning.data(), kerning.size()) || !Take(in, pixels.data(), pixels.size())) return false;
    if (in.peek() != std::char_traits<char>::eof()) return false;  // longer than a bake of this size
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
    if (cp >= kFirst && cp <= kLast && (cp <= kAsciiLast || cp >= 160)) return glyphs_[cp - kFirst];
    return glyphs_['?' - kFirst];
}

float FontAtlas::Kerning(uint32_t a, uint32_t b) const {
    if (a < kFirst || a > kAsciiLast || b < kFirst || b > kAsciiLast) return 0;
    return kerning_[(a - kFirst) * kAsciiCount + (b - kFirst)];
}

}  // namespace engine::gl
