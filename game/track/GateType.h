#pragma once
// The stat a gate changes, and the word it shows for it. Shared by the shot
// gates and the high gates; the numbers are stored in content by name only,
// but they never change.
#include <cstdint>
#include <string_view>

namespace stackshot {

enum class GateType : int32_t {
    FireRange = 0,
    FireRate = 1,
    Damage = 2,
    Evolution = 3,
    Money = 4,
};

struct GateTypeEntry {
    GateType type;
    std::string_view name;   // as content writes it
    std::string_view shown;  // as the gate shows it
};

inline constexpr GateTypeEntry kGateTypes[] = {
    {GateType::FireRange, "FireRange", "RANGE"}, {GateType::FireRate, "FireRate", "RATE"},
    {GateType::Damage, "Damage", "DAMAGE"},      {GateType::Evolution, "Evolution", "LEVEL"},
    {GateType::Money, "Money", "MONEY"},
};

// The word a gate of `type` shows; empty for a value outside the list.
constexpr std::string_view GateName(GateType type) {
    for (const GateTypeEntry& entry : kGateTypes)
        if (entry.type == type) return entry.shown;
    return {};
}

}  // namespace stackshot
