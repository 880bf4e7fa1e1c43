/*
 * Flips bottom-up RGBA rows, drops the alpha and hands tightly packed RGB to stb_image_write.
 */
#include "engine/platform/PngWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace engine::platform {

void WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    const size_t row = static_cast<size_t>(width) * 3;
    // The sign tests come first, before the casts to size_t would wrap a negative size. A larger
    // buffer than needed passes, and its tail is ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        throw PngError("no pixels to write to " + path);
    // PNG rows go from the top down.
    std::vector<uint8_t> rgb(row * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        // With height 4, output row 0 reads source row 3.
        const uint8_t* src = &rgba[static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4];
        uint8_t* dst = &rgb[static_cast<size_t>(y) * row];
        for (int x = 0; x < width; ++x) {
            dst[x * 3 + 0] = src[x * 4 + 0];
            dst[x * 3 + 1] = src[x * 4 + 1];
            dst[x * 3 + 2] = src[x * 4 + 2];
        }
    }
    if (!stbi_write_png(path.c_str(), width, height, 3, rgb.data(), static_cast<int>(row)))
        throw PngError("cannot write the image " + path);
}

}  // namespace engine::platform
