/*
 * Translates event numbers to names and back through one table, in which an event's number is its
 * index.
 */
#include "game/core/GameEventType.h"

namespace stackshot {
namespace {
// The order must follow the enum's values: GameWon = 1 sits at index 1. Too few entries would
// still compile and leave empty names at the end.
constexpr std::string_view kNames[kGameEventTypeCount] = {
    "GameStart",
    "GameWon",
    "GameLost",
    "GameEnd",
    "LevelLoaded",
    "UpgradePurchased",
    "EvolutionUpgradePurchased",
    "FireRateUpgradePurchased",
    "CapacityUpgradePurchased",
    "IncomeUpgradePurchased",
    "MinigameEnter",
    "MinigameExit",
    "ReachedFinish",
    "EvolveValueIncreased",
    "StickmanAdded",
    "StickmanRemoved",
    "CapacityChanged",
    "EarnedMoney",
};
}  // namespace

std::string_view ToString(GameEventType type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < kGameEventTypeCount ? kNames[i] : std::string_view("?");
}

std::optional<GameEventType> GameEventTypeFromName(std::string_view name) {
    for (int i = 0; i < kGameEventTypeCount; ++i)
        if (kNames[i] == name) return static_cast<GameEventType>(i);
    return std::nullopt;
}

}  // namespace stackshot
