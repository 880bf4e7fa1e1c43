/*
 * Answers each EarnedMoney event by picking a start point in screen pixels, turning it into a coin
 * position and handing that to the scene's CurrencyMovementHandler, which is looked up afresh each
 * time.
 */
#include "game/ui/MoneyCoinFlights.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/core/EventManager.h"
#include "game/stickmen/StickmanManager.h"
#include "game/ui/CurrencyMovementHandler.h"

namespace stackshot {

void MoneyCoinFlights::Start() {
    if (auto* bus = EventManager::Instance()) bus->SubscribeEvent(GameEventType::EarnedMoney, [this] { Fly(); });
}

void MoneyCoinFlights::Fly() {
    auto* coins = CurrencyMovementHandler::Instance();
    if (!coins || coinsPerPickup <= 0) return;
    // From the tower's base on the screen; from the screen's middle without a camera.
    engine::Vector2 from = engine::Screen::size() * 0.5f;
    const auto* manager = StickmanManager::Instance();
    if (const engine::Camera* camera = engine::Camera::main(); camera && manager && manager->Tower()) {
        const engine::Vector3 p = camera->WorldToScreenPoint(manager->Tower()->position());
        // A depth of 0 or less is not in front of the camera, so its x and y are ignored and the
        // screen's middle stays.
        if (p.z > 0) from = {p.x, p.y};
    }
    coins->AddCoins(coins->CoinPositionAt(from), coinsPerPickup);
}

}  // namespace stackshot
