/*
 * Recomputes the free-place count from PlayerStats and StickmanManager whenever the start-up timer
 * or one of two bus events fires, and rewrites the label only when the number differs from the
 * last one written.
 */
#include "game/ui/CapacityValueText.h"

#include <string>

#include "engine/rx/Rx.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/progression/PlayerStats.h"
#include "game/stickmen/StickmanManager.h"

namespace stackshot {
namespace {
constexpr float kFirstUpdateDelay = 0.1f;  // the tower is filled on its first frames
}  // namespace

void CapacityValueText::Awake() {
    textMesh = gameObject().GetComponent<engine::Text>();
    engine::rx::Timer(kFirstUpdateDelay).Subscribe([this](long) { UpdateText(); }).AddTo(*this);
    if (auto* bus = EventManager::Instance()) {
        bus->SubscribeEvent(GameEventType::CapacityChanged, [this] { UpdateText(); });
        bus->SubscribeEvent(GameEventType::MinigameEnter, [this] { UpdateText(); });
    }
}

void CapacityValueText::UpdateText() {
    const PlayerStats* stats = PlayerStats::Instance();
    const StickmanManager* tower = StickmanManager::Instance();
    if (!stats || !tower || !textMesh) return;
    // The size is cast to int before subtracting, as unsigned arithmetic would wrap when the tower
    // is overfull: 10 − 12 + 1 must give −1.
    const int free = stats->CapacityLevel() - static_cast<int>(tower->Stickmen().size()) + addition;
    // A first count of 0 equals the initial value of shown, so hasShown is what gets it written.
    if (hasShown && free == shown) return;
    textMesh->text = std::to_string(free);
    shown = free;
    hasShown = true;
}

}  // namespace stackshot
