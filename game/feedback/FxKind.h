#pragma once
// The kinds of pooled effect. An effect of kind X comes from the pool "XFX".
#include <cstdint>
#include <string_view>

namespace stackshot {

enum class FxKind : int32_t {
    BulletHit = 0,
    Money = 1,
    GateEnter = 2,
    GateHit = 3,
    Plank = 4,
    Brick = 5,
};

inline constexpr int kFxKindCount = 6;

const char* ToString(FxKind type);
// "{0}FX" with the type's name; empty for a value outside the list (no pool has it).
std::string_view PoolNameOf(FxKind type);

}  // namespace stackshot
