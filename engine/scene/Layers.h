#pragma once
// The 32 physics layers, their names (project data, kept by the current
// runtime: each runtime's boot names them) and layer masks.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    uint32_t value = 0;
    constexpr LayerMask() = default;
    constexpr explicit LayerMask(uint32_t bits) : value(bits) {}
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
    static constexpr LayerMask Everything() { return LayerMask(0xffffffffu); }
    static constexpr LayerMask Of(int layer) { return LayerMask(1u << layer); }
    constexpr bool operator==(const LayerMask&) const = default;
};

class Layers {
public:
    // -1 when no layer has the name.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    static void SetName(int layer, std::string name);
    // Mask of the named layers; unknown names are ignored.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
