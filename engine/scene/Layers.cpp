/*
 * Maps layer numbers 0 to 31 to names and back, and builds bit masks from names. The table belongs
 * to the current runtime, so one must exist before any name is looked up.
 */
#include "engine/scene/Layers.h"

#include "engine/runtime/Runtime.h"

namespace engine {
namespace {
// The current runtime's names: the engine's own from the start, the project's
// once its boot has named them.
struct LayerNames {
    std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
};

std::array<std::string, 32>& Names() { return Runtime::Get<LayerNames>().names; }
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    auto& n = Names();
    // Unnamed slots are skipped, so an empty name gives -1; with duplicates the lowest index wins.
    for (int i = 0; i < 32; ++i)
        if (!n[i].empty() && n[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string empty;
    return layer >= 0 && layer < 32 ? Names()[layer] : empty;
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) Names()[layer] = std::move(name);
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t bits = 0;
    // With the starting names, "Water" and "UI" give bits 4 and 5, a mask of 0x30.
    for (auto n : names)
        if (int l = NameToLayer(n); l >= 0) bits |= 1u << l;
    return LayerMask(bits);
}

}  // namespace engine
