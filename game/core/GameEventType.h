#pragma once
// The game-wide events. The numbers are stored in content (an upgrade track's
// event type, the bus's entries), so they never change.
#include <cstdint>
#include <optional>
#include <string_view>

namespace stackshot {

enum class GameEventType : int32_t {
    GameStart = 0,
    GameWon = 1,
    GameLost = 2,
    GameEnd = 3,
    LevelLoaded = 4,
    UpgradePurchased = 5,
    EvolutionUpgradePurchased = 6,
    FireRateUpgradePurchased = 7,
    CapacityUpgradePurchased = 8,
    IncomeUpgradePurchased = 9,
    MinigameEnter = 10,
    MinigameExit = 11,
    ReachedFinish = 12,
    EvolveValueIncreased = 13,
    StickmanAdded = 14,
    StickmanRemoved = 15,
    CapacityChanged = 16,
    EarnedMoney = 17,
};

inline constexpr int kGameEventTypeCount = 18;

std::string_view ToString(GameEventType type);
std::optional<GameEventType> GameEventTypeFromName(std::string_view name);

}  // namespace stackshot
