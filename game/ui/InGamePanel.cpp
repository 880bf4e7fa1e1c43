#include "game/ui/InGamePanel.h"

#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/levels/LevelManager.h"

namespace stackshot {

void InGamePanel::OnEnable() {
    PanelBase::OnEnable();
    auto* levels = LevelManager::Instance();
    if (levelText && levels) levelText->text = "Level " + std::to_string(levels->levelSystem->VirtualLevelIndexForUI() + 1);
}

void InGamePanel::RestartLevel() { LevelManager::Instance()->levelLoader->RestartLevel(); }

}  // namespace stackshot
