#pragma once
// The player's money: one total, kept in the preference store so that it
// survives reloads and launches. Money enters during a run (pickups, money
// gates) and leaves when an upgrade is bought. The total may become negative or
// fractional and is shown as it is, but stays within +-MaxCurrency: far more
// than play earns, and a float still counts every whole coin there, so a price
// taken off a huge total always makes it smaller. A total that is not a number
// is refused (a stored one counts as 0); each kind is logged once.
#include "engine/prefs/CachedPref.h"
#include "game/core/SingletonScriptableObject.h"

#include <vector>

namespace engine {
class JsonReader;
class FloatEventChannel;
class VoidEventChannel;
template <class A>
struct FieldRule;
}  // namespace engine

namespace stackshot {

class Currency : public SingletonScriptableObject<Currency> {
public:
    static constexpr const char* currencyKey = "currency";
    static constexpr float MaxCurrency = 16777216;  // 2^24

    // Set in content; an unset channel is simply not raised.
    engine::FloatEventChannel* onCurrencyChanged = nullptr;    // the new total, whenever it is set
    engine::VoidEventChannel* onCurrencyReset = nullptr;       // after a reset to 0
    engine::FloatEventChannel* onCurrencyChangedBy = nullptr;  // the signed change, before the total is set

    float CurrentCurrency() const { return currentCurrency; }
    // Every amount passed to AddCurrency is multiplied by it, purchases included.
    float Multiplier() const { return multiplier; }
    void SetMultiplier(float value) { multiplier = value; }

    void AddCurrency(float incrementAmount);
    void SetCurrency(float currency);
    // Developer tools, wired to buttons.
    void RaiseCurrencyEvent();
    void SetMaxCurrency();
    void ResetCurrency();

    // Reads the stored total (default 0) once the asset is loaded.
    void OnEnable() override;

private:
    friend void LoadCurrency(Currency&, engine::JsonReader&);
    friend const std::vector<engine::FieldRule<Currency>>& CurrencyFields();
    // `total` within the bounds; `fallback` when it is not a number.
    float Bounded(float total, float fallback, const char* what);

    // Read through a cached preference so that the store makes room for the key
    // at load: the first pickup on a fresh install then allocates nothing.
    engine::CachedPref<float> storedTotal;
    float multiplier = 1;
    float currentCurrency = 0;
    bool reportedNaN = false, reportedBound = false;
};

void LoadCurrency(Currency& currency, engine::JsonReader& reader);
// The rules of its plain fields, which the loader reads by (engine/assets/FieldRules.h).
const std::vector<engine::FieldRule<Currency>>& CurrencyFields();

}  // namespace stackshot
