/*
 * Names the effect types and builds the pool name for each one. The names are part of the pool
 * lookup, so changing one changes the pool that is asked for.
 */
#include "game/feedback/FXTypes.h"

#include <array>

namespace stackshot {

const char* ToString(FXTypes type) {
    switch (type) {
        case FXTypes::BulletHit: return "BulletHit";
        case FXTypes::Money: return "Money";
        case FXTypes::GateEnter: return "GateEnter";
        case FXTypes::GateHit: return "GateHit";
        case FXTypes::Plank: return "Plank";
        case FXTypes::Brick: return "Brick";
    }
    return "";
}

const std::string& PoolNameOf(FXTypes type) {
    // Formed once, so playing an effect builds no string.
    static const auto names = [] {
        std::array<std::string, kFXTypesCount> all;
        // For example, value 1 is Money and gives "MoneyFX".
        for (int i = 0; i < kFXTypesCount; ++i) all[i] = std::string(ToString(static_cast<FXTypes>(i))) + "FX";
        return all;
    }();
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    const auto index = static_cast<int>(type);
    return index >= 0 && index < kFXTypesCount ? names[static_cast<size_t>(index)] : none;
}

}  // namespace stackshot
