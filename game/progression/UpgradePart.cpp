/*
 * Keeps a track's level, price and value in step with the preference store. Reads of these go
 * through LoadValues, which fetches the level, clamps it and recomputes the other two; Upgrade
 * does so too before it charges, then stores the new level. Content is loaded by a rule table:
 * UpgradePartFields describes the fields, and LoadUpgradePart reads by it and turns the event's
 * name into its enum value.
 */
#include "game/progression/UpgradePart.h"

#include <array>
#include <iterator>
#include <string_view>

#include "engine/assets/FieldRules.h"
#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/prefs/Prefs.h"
#include "game/core/EventManager.h"
#include "game/progression/Currency.h"

namespace stackshot {
namespace {
constexpr std::string_view kLevelSuffix = "level";
}  // namespace

// Matching length, prefix and suffix together prove equality without building a string: "Income"
// and "level" need 11 characters, "Incomelevel". The returned reference is to the member, so its
// text changes when the key is rebuilt.
const std::string& UpgradePart::LevelKey() {
    // Rebuilt only when saveKey changed since the last build.
    const bool current = levelKey.size() == saveKey.size() + kLevelSuffix.size() && levelKey.starts_with(saveKey) &&
                         levelKey.ends_with(kLevelSuffix);
    if (!current) levelKey = saveKey + std::string(kLevelSuffix);
    return levelKey;
}

int UpgradePart::MaxLevel() const {
    // Written as a negation so that a price that is not a number also ends here, as do zero and
    // negative prices.
    if (!(defaultPrice > 0)) return MaxLevelCap;
    const double levels = static_cast<double>(Currency::MaxCurrency) / static_cast<double>(defaultPrice) + 1;
    // At price 100 the quotient plus one is 167773.16, so 167773: level 167772 costs 16777200,
    // which still fits, and buying there leads one further. The comparison is made in double
    // because a tiny price could give a number too large for an int.
    return levels < MaxLevelCap ? static_cast<int>(levels) : MaxLevelCap;
}

void UpgradePart::LoadValues() {
    const int stored = storedLevel.Get(LevelKey(), 1);
    // The correction stays in memory; the store keeps the old number until a purchase saves a
    // level. It must come before the two calculations, which use currentLevel.
    currentLevel = engine::Mathf::Clamp(stored, 1, MaxLevel());
    if (currentLevel != stored && !reportedStoredLevel) {
        engine::Log::Error("UpgradePart " + name + ": stored level " + std::to_string(stored) +
                           " is out of reach, taken as " + std::to_string(currentLevel));
        reportedStoredLevel = true;
    }
    CalculateValue();
    CalculatePrice();
}

void UpgradePart::SaveValues() { engine::Prefs::SetInt(LevelKey(), currentLevel); }

int UpgradePart::CurrentLevel() {
    LoadValues();
    return currentLevel;
}

float UpgradePart::CurrentPrice() {
    LoadValues();
    return currentPrice;
}

float UpgradePart::Value() {
    LoadValues();
    return value;
}

// The price is refreshed before the comparison, since currentPrice is only a cache. Without a
// Currency nothing is available.
bool UpgradePart::IsAvailable() {
    LoadValues();
    const Currency* currency = Currency::Instance();
    return currency && currency->CurrentCurrency() >= currentPrice;
}

void UpgradePart::Upgrade() {
    Currency* currency = Currency::Instance();
    if (!currency) return;
    // The stored level decides the price, never a stale cache (a purchase right
    // after load would otherwise be free).
    LoadValues();
    {
        // The money and the level are stored together or not at all.
        engine::Prefs::Group purchase;
        // Charge before raising the level, because CalculatePrice overwrites currentPrice. At 1.5
        // per level, level 2 passes on -3, and the next price becomes 4.5.
        currency->AddCurrency(-currentPrice);
        ++currentLevel;
        CalculateValue();
        CalculatePrice();
        SaveValues();
    }
    // Raised once the level is saved and the group's scope has ended, so a listener that reads the
    // track gets the new level.
    if (auto* bus = EventManager::Instance()) bus->RaiseEvent(eventType);
    else engine::Log::Error("UpgradePart " + name + ": no event bus to raise " + std::string(ToString(eventType)));
}

namespace {

// The events a purchase may raise, and their names as content writes them.
constexpr GameEventType kPurchases[] = {GameEventType::EvolutionUpgradePurchased, GameEventType::CapacityUpgradePurchased,
                                        GameEventType::FireRateUpgradePurchased, GameEventType::IncomeUpgradePurchased};

// Built from the same list that LoadUpgradePart searches, so a name that passes the rule has a
// matching event.
const std::array<std::string_view, std::size(kPurchases)>& PurchaseNames() {
    static const auto names = [] {
        std::array<std::string_view, std::size(kPurchases)> out{};
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = ToString(kPurchases[i]);
        return out;
    }();
    return names;
}

}  // namespace

const std::vector<engine::FieldRule<UpgradePart>>& UpgradePartFields() {
    using U = UpgradePart;
    using engine::Between;
    // The eventType rule fills the string eventTypeName; the enum member is set afterwards in
    // LoadUpgradePart.
    static const std::vector<engine::FieldRule<U>> rules = {
        {.name = "eventType",
         .member = &U::eventTypeName,
         .required = true,
         .purpose = "the event a purchase raises, the track's own",
         .oneOf = PurchaseNames()},
        {.name = "defaultValue",
         .member = &U::defaultValue,
         .required = true,
         .purpose = "the track's value at level 0",
         .range = Between(0, 1'000'000)},
        {.name = "increaseValue",
         .member = &U::increaseValue,
         .required = true,
         .purpose = "value each level adds; a purchase that adds nothing buys nothing",
         .range = Between(0.0001, 1'000'000)},
        {.name = "defaultPrice",
         .member = &U::defaultPrice,
         .purpose = "price of each level; a free track would be bought without end",
         .range = Between(0.01, 1'000'000)},
        {.name = "saveKey",
         .member = &U::saveKey,
         .required = true,
         .purpose = "the track's stored key, one of the menu's four tracks",
         .oneOf = kUpgradeSaveKeys},
        {.name = "upgradeName", .member = &U::upgradeName, .required = true, .purpose = "the name the menu shows"},
        {.name = "icon", .member = &U::icon, .purpose = "sprite of the menu's button"},
    };
    return rules;
}

void LoadUpgradePart(UpgradePart& u, engine::JsonReader& r) {
    // Has to come first: the loop below compares the name that this call reads.
    engine::ReadFields(r, u, UpgradePartFields());
    for (GameEventType p : kPurchases)  // the table let only their names through
        if (ToString(p) == u.eventTypeName) u.eventType = p;
}

}  // namespace stackshot
