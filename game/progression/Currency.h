#pragma once
// The player's money: one total, kept in the preference store so that it
// survives reloads and launches. Money enters during a run (pickups, money
// gates) and leaves when an upgrade is bought. There are no bounds: the total
// may become negative or fractional and is shown as it is.
#include "game/core/SingletonScriptableObject.h"

namespace engine {
class JsonReader;
class FloatEventChannel;
class VoidEventChannel;
}  // namespace engine

namespace stackshot {

class Currency : public SingletonScriptableObject<Currency> {
public:
    static constexpr const char* currencyKey = "currency";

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
    float multiplier = 1;
    float currentCurrency = 0;
};

void LoadCurrency(Currency& currency, engine::JsonReader& reader);

}  // namespace stackshot
