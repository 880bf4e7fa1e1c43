#pragma once
// The textures materials name, drawn in code: greyscale patterns that the
// material colour tints, so one texture serves every colour.
//   "chevrons"  arrows pointing along +v (forward on a floor), for speed bands
//   "stripes"   bands across v
//   "checker"   squares
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::gl {

struct TexturePixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows from v = 0 up
};

// Nothing for a name it does not know.
std::optional<TexturePixels> MakeProceduralTexture(std::string_view name);

}  // namespace engine::gl
