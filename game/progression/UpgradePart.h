#pragma once
// One purchasable upgrade track (evolution, capacity, fire rate, income): a
// stored level, and a price and a value that grow linearly with it. The level
// lives in the preference store under saveKey + "level" (1 when absent); the
// in-memory fields are a cache that every exposed read refreshes, from the store
// only when it changed since (stats read the value every shot).
//
// A stored level is taken within 1 .. MaxLevel(), the levels money can buy (the
// first such correction is logged): a level below 1 would make the price
// negative, and one past what can be bought was never played.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/prefs/CachedPref.h"
#include "game/core/GameEventType.h"

namespace engine {
class JsonReader;
template <class A>
struct FieldRule;
}  // namespace engine

namespace stackshot {

class UpgradePart : public engine::Asset {
public:
    // Raised on the bus after a purchase.
    GameEventType eventType = GameEventType::EvolutionUpgradePurchased;
    std::string eventTypeName;  // eventType as content writes it, read by the table
    float defaultValue = 0;     // value at level 0
    float increaseValue = 0;    // value added per level
    float defaultPrice = 1.5f;  // price per level
    std::string saveKey;        // prefix of the stored level's key
    std::string upgradeName;
    std::string icon;  // sprite name

    int CurrentLevel();
    float CurrentPrice();
    float Value();
    const std::string& UpgradeName() const { return upgradeName; }
    const std::string& Icon() const { return icon; }

    // Buys one level. The caller checks IsAvailable first: this does not look
    // at the money.
    void Upgrade();
    // Whether the money covers the current price (equal is enough).
    bool IsAvailable();

    // The preference key of the stored level: saveKey + "level".
    const std::string& LevelKey();
    // The highest level purchases can reach: one past the last level whose price
    // fits the most money the game holds, and never more than MaxLevelCap.
    int MaxLevel() const;
    static constexpr int MaxLevelCap = 1000000;

    void OnEnable() override { LoadValues(); }

private:
    void LoadValues();
    void SaveValues();
    void CalculatePrice() { currentPrice = defaultPrice * static_cast<float>(currentLevel); }
    void CalculateValue() { value = defaultValue + increaseValue * static_cast<float>(currentLevel); }

    float value = 0;
    int currentLevel = 0;
    float currentPrice = 0;
    std::string levelKey;  // built once: stats read the level every frame
    engine::CachedPref<int> storedLevel;
    bool reportedStoredLevel = false;
};

// The save keys of the menu's four upgrade tracks; a track under any other key
// would never be shown or bought.
inline constexpr std::string_view kUpgradeSaveKeys[] = {"Evolution", "Capacity", "FireRate", "Income"};

void LoadUpgradePart(UpgradePart& part, engine::JsonReader& reader);
// The rules of its plain fields, which the loader reads by (engine/assets/FieldRules.h).
const std::vector<engine::FieldRule<UpgradePart>>& UpgradePartFields();

}  // namespace stackshot
