#include "engine/render/gl/ProceduralTexture.h"

#include <cmath>
#include <functional>

#include "engine/math/Mathf.h"

namespace engine::gl {
namespace {

constexpr int kSize = 128;
constexpr float kDark = 0.68f;  // the pattern's darker parts, before tinting

// `shade(u, v)` in 0..1 (1: full material colour) over the unit square.
TexturePixels Paint(const std::function<float(float, float)>& shade) {
    TexturePixels t{kSize, kSize, std::vector<uint8_t>(kSize * kSize * 4)};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kSize, v = (static_cast<float>(y) + 0.5f) / kSize;
            const auto g = static_cast<uint8_t>(Mathf::Clamp01(shade(u, v)) * 255.0f + 0.5f);
            uint8_t* p = &t.rgba[static_cast<size_t>((y * kSize + x) * 4)];
            p[0] = p[1] = p[2] = g;
            p[3] = 255;
        }
    return t;
}

// A soft step from dark to light as `edge` crosses 0 (about a texel wide).
float Band(float edge) { return kDark + (1 - kDark) * Mathf::Clamp01(0.5f + edge * kSize * 0.5f); }

float Fract(float x) { return x - std::floor(x); }

}  // namespace

std::optional<TexturePixels> MakeProceduralTexture(std::string_view name) {
    if (name == "chevrons")
        // Two arrows per tile; their tips at the centre line point towards +v.
        return Paint([](float u, float v) {
            const float phase = Fract(v * 2 + std::fabs(u - 0.5f) * 1.2f);
            return Band(0.25f - std::fabs(phase - 0.5f));
        });
    if (name == "stripes") return Paint([](float, float v) { return Band(0.25f - std::fabs(Fract(v * 4) - 0.5f)); });
    if (name == "checker")
        return Paint([](float u, float v) {
            const bool light = (static_cast<int>(u * 4) + static_cast<int>(v * 4)) % 2 == 0;
            return light ? 1.0f : kDark + 0.12f;
        });
    return std::nullopt;
}

}  // namespace engine::gl
