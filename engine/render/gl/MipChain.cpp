/*
 * Builds a texture's mip chain on the CPU and uploads it level by level. UploadMipmapped sends the
 * given pixels as level 0, then has HalveLevel make each next level from the previous one until
 * both sides are 1.
 */
#include "engine/render/gl/MipChain.h"

#include <algorithm>
#include <cstddef>

namespace engine::gl {
namespace {
// Rounds half up: 1 and 2 give 2. Two bytes never give more than 255.
int Mean(int a, int b) { return (a + b + 1) >> 1; }
}  // namespace

// `out` must not be the storage behind `level`, as it is resized before the reading starts. An odd
// last column or row is dropped: width 5 gives 2 texels, made from columns 0 to 3.
void HalveLevel(std::span<const uint8_t> level, int width, int height, int channels, std::vector<uint8_t>& out) {
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    const auto row = static_cast<size_t>(width) * static_cast<size_t>(channels);
    out.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * static_cast<size_t>(channels));
    uint8_t* to = out.data();
    for (int y = 0; y < h; ++y) {
        const uint8_t* top = level.data() + static_cast<size_t>(2 * y) * row;
        // With a single row, averaging it with itself changes nothing.
        const uint8_t* bottom = height > 1 ? top + row : top;
        for (int x = 0; x < w; ++x) {
            const size_t left = static_cast<size_t>(2 * x) * static_cast<size_t>(channels);
            const size_t right = width > 1 ? left + static_cast<size_t>(channels) : left;
            for (int c = 0; c < channels; ++c)
                *to++ = static_cast<uint8_t>(
                    Mean(Mean(top[left + c], top[right + c]), Mean(bottom[left + c], bottom[right + c])));
        }
    }
}

void UploadMipmapped(int width, int height, int channels, std::span<const uint8_t> pixels) {
    const GLenum internal = channels == 1 ? GL_R8 : GL_RGBA8, format = channels == 1 ? GL_RED : GL_RGBA;
    // Rows are tightly packed; the default alignment of 4 would misread one-channel rows whose
    // width is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), width, height, 0, format, GL_UNSIGNED_BYTE, pixels.data());
    std::span<const uint8_t> above = pixels;
    std::vector<uint8_t> made, spare;
    for (int level = 1; width > 1 || height > 1; ++level) {
        HalveLevel(above, width, height, channels, spare);
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(internal), width, height, 0, format, GL_UNSIGNED_BYTE,
                     spare.data());
        // The new level becomes the next source, and the older buffer is free to be overwritten.
        made.swap(spare);
        above = made;
    }
}

}  // namespace engine::gl
