#pragma once
// Writes RGBA pixels as an opaque PNG file.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::platform {

class PngError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `rgba`: `height` rows of `width` pixels from the bottom row up (how OpenGL
// reads a framebuffer). Alpha is written as opaque. Throws PngError naming the path.
void WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace engine::platform
