/*
 * Keeps a money total in memory, stores it in the preferences and announces it on event channels.
 * Additions, resets and the maximum all go through SetCurrency, which bounds the total, raises it
 * and then stores it. OnEnable loads the stored total through the same bound but raises nothing.
 */
#include "game/progression/Currency.h"

#include <cmath>
#include <string>

#include "engine/assets/FieldRules.h"
#include "engine/assets/JsonReader.h"
#include "engine/channels/EventChannel.h"
#include "engine/base/Log.h"
#include "engine/prefs/Prefs.h"

namespace stackshot {

// The multiplier scales payments too: at 2, adding -5 raises -10 and takes a total of 30 to 20.
// The change is raised before the total moves, and without the bound applied to it.
void Currency::AddCurrency(float incrementAmount) {
    const float change = incrementAmount * multiplier;
    if (onCurrencyChangedBy) onCurrencyChangedBy->Raise(change);
    SetCurrency(currentCurrency + change);
}

float Currency::Bounded(float total, float fallback, const char* what) {
    // Tested first because NaN fails every comparison: further down it would come out as
    // -MaxCurrency instead of the fallback. The flag keeps repeated bad totals from flooding the
    // log.
    if (std::isnan(total)) {
        if (!reportedNaN) engine::Log::Error(std::string("Currency: ") + what + " is not a number; it is refused");
        reportedNaN = true;
        return fallback;
    }
    if (total >= -MaxCurrency && total <= MaxCurrency) return total;
    if (!reportedBound)
        engine::Log::Error(std::string("Currency: ") + what + " " + std::to_string(total) + " is out of bounds; kept at " +
                           std::to_string(MaxCurrency));
    reportedBound = true;
    return total > 0 ? MaxCurrency : -MaxCurrency;
}

void Currency::SetCurrency(float currency) {
    currentCurrency = Bounded(currency, currentCurrency, "the new total");
    if (onCurrencyChanged) onCurrencyChanged->Raise(currentCurrency);
    engine::Prefs::SetFloat(currencyKey, currentCurrency);
}

void Currency::RaiseCurrencyEvent() {
    if (onCurrencyChanged) onCurrencyChanged->Raise(currentCurrency);
}

// A float channel has no value-less listeners, so the total's one raise is all
// that its listeners hear.
void Currency::SetMaxCurrency() { SetCurrency(99999); }

// Listeners of the total hear 0, and the 0 is stored, before the reset channel is raised.
void Currency::ResetCurrency() {
    SetCurrency(0);
    if (onCurrencyReset) onCurrencyReset->Raise();
}

void Currency::OnEnable() {
    const float stored = storedTotal.Get(currencyKey, 0);
    // An infinite store is as broken as a NaN: it counts as nothing, not as the most.
    currentCurrency = Bounded(std::isinf(stored) ? std::nanf("") : stored, 0, "the stored total");
}

const std::vector<engine::FieldRule<Currency>>& CurrencyFields() {
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const std::vector<engine::FieldRule<Currency>> rules = {
        // At 0 nothing could be earned or bought; below it purchases would pay.
        {.name = "multiplier",
         .member = &Currency::multiplier,
         .purpose = "what every amount of money earned or paid is multiplied by",
         .range = engine::Between(0.01, 1000)},
    };
    return rules;
}

void LoadCurrency(Currency& c, engine::JsonReader& r) {
    r.Reference("onCurrencyChanged", c.onCurrencyChanged);
    r.Reference("onCurrencyReset", c.onCurrencyReset);
    r.Reference("onCurrencyChangedBy", c.onCurrencyChangedBy);
    engine::ReadFields(r, c, CurrencyFields());
}

}  // namespace stackshot
