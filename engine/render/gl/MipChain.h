#pragma once
// A texture's smaller mipmap levels, made on the CPU and uploaded with it, so
// the driver never makes them. A software driver's first mipmap of a pixel
// format costs it about 45 ms of code generation, twice at start-up (the font's
// one channel, the icons' four); halving a level here takes far less.
//
// Each texel of a level is the mean of the 2x2 texels above it: the mean of each
// row's pair, then of the two rows, each rounded half up, channel by channel.
// llvmpipe's own mipmaps are the same to the bit, so pictures do not change. A
// level one texel wide or high averages along its other side only; sizes halve
// rounding down, to 1x1. Drawing into a texture does not go through here.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gl/Gl.h"

namespace engine::gl {

// The level below `level`, a `width` x `height` level of `channels` bytes a
// texel, rows in order: (width / 2) x (height / 2), at least 1x1, into `out`.
void HalveLevel(std::span<const uint8_t> level, int width, int height, int channels, std::vector<uint8_t>& out);

// Uploads `pixels` as level 0 of the texture bound to GL_TEXTURE_2D, and each
// smaller level made from the one before, down to 1x1. `channels`: 1 (GL_R8,
// GL_RED) or 4 (GL_RGBA8, GL_RGBA).
void UploadMipmapped(int width, int height, int channels, std::span<const uint8_t> pixels);

}  // namespace engine::gl
