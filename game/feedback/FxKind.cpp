#include "game/feedback/FxKind.h"

#include <array>

namespace stackshot {

const char* ToString(FxKind type) {
    switch (type) {
        case FxKind::BulletHit: return "BulletHit";
        case FxKind::Money: return "Money";
        case FxKind::GateEnter: return "GateEnter";
        case FxKind::GateHit: return "GateHit";
        case FxKind::Plank: return "Plank";
        case FxKind::Brick: return "Brick";
    }
    return "";
}

const std::string& PoolNameOf(FxKind type) {
    // Formed once, so playing an effect builds no string.
    static const auto names = [] {
        std::array<std::string, kFxKindCount> all;
        for (int i = 0; i < kFxKindCount; ++i) all[i] = std::string(ToString(static_cast<FxKind>(i))) + "FX";
        return all;
    }();
    static const std::string none;
    const auto index = static_cast<int>(type);
    return index >= 0 && index < kFxKindCount ? names[static_cast<size_t>(index)] : none;
}

}  // namespace stackshot
