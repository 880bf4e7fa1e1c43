/*
 * Keeps an upgrade button in step with its upgrade part and buys the upgrade on a click. Purchases
 * and earned money both arrive as events and refresh the content, since either can change what is
 * affordable. A click upgrades and refreshes this button first, then raises the purchase event so
 * that other buttons refresh too.
 */
#include "game/ui/UpgradeButton.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/feedback/HapticManager.h"
#include "game/progression/UpgradePart.h"
#include "game/ui/CurrencyPopup.h"

namespace stackshot {
namespace {
constexpr float kPunch = 0.25f;
constexpr float kPunchTime = 0.25f;
}  // namespace

void UpgradeButton::Start() {
    if (auto* bus = EventManager::Instance()) {
        bus->SubscribeEvent(GameEventType::UpgradePurchased, [this] { UpdateContent(); });
        bus->SubscribeEvent(GameEventType::EarnedMoney, [this] { UpdateContent(); });
    }
    UpdateContent();
}

void UpgradeButton::UpdateContent() {
    if (!upgradePart) return;
    // Set on each call, because availability can change while level and price stay the same.
    SetOverlays(!upgradePart->IsAvailable());
    const int level = upgradePart->CurrentLevel();
    const float price = upgradePart->CurrentPrice();
    // The level and price texts are rebuilt only when their number differs from the one seen at
    // the last refresh.
    if (levelText && level != shownLevel) levelText->text = "Level " + std::to_string(level);
    if (currencyText && price != shownPrice) currencyText->text = "$" + CurrencyPopup::FormatTotal(price);
    shownLevel = level;
    shownPrice = price;
    if (upgradeName) upgradeName->text = upgradePart->UpgradeName();
}

void UpgradeButton::OnClick() {
    // Availability is asked again here, since the overlays show only the state at the last
    // refresh.
    if (!upgradePart || !upgradePart->IsAvailable()) return;
    upgradePart->Upgrade();
    UpdateContent();
    if (auto* haptics = HapticManager::Instance()) haptics->HapticFeedback(HapticType::Light);
    // A press still swinging ends at once (back at scale 1) before the next.
    punchTween.Kill(/*complete=*/true);
    engine::Transform& t = transform();
    punchTween = engine::tween::PunchScale(t, {kPunch, kPunch, kPunch}, kPunchTime, 10, 1).OnComplete([&t] {
        t.SetLocalScale(engine::Vector3::One());
    });
    // Raised after the upgrade, so listeners read the new level and price.
    if (auto* bus = EventManager::Instance()) bus->RaiseEvent(GameEventType::UpgradePurchased);
}

void UpgradeButton::SetOverlays(bool shown) {
    for (auto* overlay : disableImages)
        if (overlay) overlay->SetActive(shown);
}

}  // namespace stackshot
