/*
 * Refreshes the level label whenever the panel is enabled, and the evolution bar then and on each
 * EvolveValueIncreased event. Both paths end in SetEvolveBar, which reads the handler's current
 * values afresh, so nothing is carried over between calls.
 */
#include "game/ui/InGamePanel.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/levels/LevelManager.h"
#include "game/track/PlayerEvolutionHandler.h"
#include "game/ui/UIManager.h"

namespace stackshot {

void InGamePanel::OnEnable() {
    PanelBase::OnEnable();
    auto* levels = LevelManager::Instance();
    // The shown number is one above the index: index 0 reads "Level 1".
    if (levelText && levels) levelText->text = "Level " + std::to_string(levels->levelSystem->VirtualLevelIndexForUI() + 1);
    // One subscription per life draws the same bar as one per enable.
    if (!subscribed) {
        if (auto* bus = EventManager::Instance()) {
            bus->SubscribeEvent(GameEventType::EvolveValueIncreased, [this] { SetEvolveBar(); });
            // Set only once a bus was found, so without one the next enable tries again.
            subscribed = true;
        }
    }
    SetEvolveBar();  // the handler may have counted before the panel showed
}

void InGamePanel::SetEvolveBar() {
    auto* handler = PlayerEvolutionHandler::Instance();
    if (!handler || !evolveBarFillImage) return;
    // The cast makes this a float division: 3 of 4 fills 0.75, where whole numbers would give 0.
    evolveBarFillImage->SetValue(handler->EvolveValue() / static_cast<float>(handler->GetTargetEvolutionValue()));
}

void InGamePanel::RestartLevel() { LevelManager::Instance()->levelLoader->RestartLevel(); }

engine::Transform* InGameEvolveBarHandle() {
    UIManager* ui = UIManager::Instance();
    auto* panel = ui ? dynamic_cast<InGamePanel*>(ui->GetPanel(PanelType::InGame)) : nullptr;
    return panel ? panel->EvolveBarHandle() : nullptr;
}

}  // namespace stackshot
