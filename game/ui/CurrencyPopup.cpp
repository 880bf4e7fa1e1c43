#include "game/ui/CurrencyPopup.h"

#include <charconv>

#include "engine/rx/Rx.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/progression/Currency.h"

namespace stackshot {

std::string CurrencyPopup::FormatTotal(float total) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, total);
    return std::string(buffer, result.ptr);
}

void CurrencyPopup::Awake() {
    if (currency) {
        Show(currency->CurrentCurrency());
        // Polled rather than listened to: every change of the total shows, from
        // any source, and only a change builds a new label.
        Currency* watched = currency;
        engine::rx::ObserveEveryValueChanged([watched] {
            return watched->CurrentCurrency();
        }).Subscribe([this](float total) {
              Show(total);
          }).AddTo(*this);
    }
    if (auto* bus = EventManager::Instance())
        bus->SubscribeEvent(GameEventType::GameEnd, [this] { gameObject().SetActive(false); });
}

void CurrencyPopup::Show(float total) {
    if (currencyText) currencyText->text = FormatTotal(total);
}

}  // namespace stackshot
