#include "game/feedback/FxKind.h"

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

std::string_view PoolNameOf(FxKind type) {
    // Literals, so that the first effect played builds no string either (a
    // table formed on first use would allocate inside a running frame where a
    // name does not fit inside a string object).
    switch (type) {
        case FxKind::BulletHit: return "BulletHitFX";
        case FxKind::Money: return "MoneyFX";
        case FxKind::GateEnter: return "GateEnterFX";
        case FxKind::GateHit: return "GateHitFX";
        case FxKind::Plank: return "PlankFX";
        case FxKind::Brick: return "BrickFX";
    }
    return "";
}

}  // namespace stackshot
