/*
 * Keeps a running money total, announces each total it sets and writes it to the preference store.
 * AddCurrency scales the amount, announces the change, then hands the new total to SetCurrency,
 * which the reset and the maximum go through as well, so storing happens in one place.
 */
#include "game/progression/Currency.h"

#include "engine/assets/JsonReader.h"
#include "engine/channels/EventChannel.h"
#include "engine/prefs/Prefs.h"

namespace stackshot {

void Currency::AddCurrency(float incrementAmount) {
    // With a multiplier of 2, +5 adds 10 and a price of -5 takes 10.
    const float change = incrementAmount * multiplier;
    if (onCurrencyChangedBy) onCurrencyChangedBy->Raise(change);
    SetCurrency(currentCurrency + change);
}

void Currency::SetCurrency(float currency) {
    currentCurrency = currency;
    if (onCurrencyChanged) onCurrencyChanged->Raise(currentCurrency);
    engine::Prefs::SetFloat(currencyKey, currentCurrency);
}

void Currency::RaiseCurrencyEvent() {
    if (onCurrencyChanged) onCurrencyChanged->Raise(currentCurrency);
}

// A float channel has no value-less listeners, so the total's one raise is all
// that its listeners hear.
void Currency::SetMaxCurrency() { SetCurrency(99999); }

void Currency::ResetCurrency() {
    SetCurrency(0);
    if (onCurrencyReset) onCurrencyReset->Raise();
}

void Currency::OnEnable() { currentCurrency = engine::Prefs::GetFloat(currencyKey, 0); }

void LoadCurrency(Currency& c, engine::JsonReader& r) {
    r.Reference("onCurrencyChanged", c.onCurrencyChanged);
    r.Reference("onCurrencyReset", c.onCurrencyReset);
    r.Reference("onCurrencyChangedBy", c.onCurrencyChangedBy);
    r.Optional("multiplier", c.multiplier);
}

}  // namespace stackshot
