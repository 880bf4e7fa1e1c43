#pragma once
// The coin counter: shows the money's total, follows it once per frame and
// disappears when the run ends (until the main scene loads again).
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace stackshot {

class Currency;

class CurrencyPopup : public engine::Component {
public:
    Currency* currency = nullptr;
    engine::Text* currencyText = nullptr;

    void Awake() override;

    // The total as the counter writes it: shortest exact form, no grouping
    // ("0", "8.5", "-3").
    static std::string FormatTotal(float total);

private:
    void Show(float total);
};

}  // namespace stackshot
