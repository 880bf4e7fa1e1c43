/*
 * Shows one panel at a time by hiding all of them before switching one on, with an additive path
 * for panels that share the screen. Game start and loss switch at once, while a win only arms a
 * countdown that Update polls before the success panel appears.
 */
#include "game/ui/UIManager.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/EventManager.h"

namespace stackshot {

void UIManager::Awake() {
    // Gathered once: a panel created below this object later is unknown to GetPanel unless it is
    // added to the list.
    allPanels = gameObject().GetComponentsInChildren<PanelBase>(true);
    auto* bus = EventManager::Instance();
    bus->SubscribeEvent(GameEventType::GameStart, [this] { OnGameStart(); });
    bus->SubscribeEvent(GameEventType::GameWon, [this] { OnGameWon(); });
    bus->SubscribeEvent(GameEventType::GameLost, [this] { OnGameLost(); });
}

void UIManager::Start() {
    ShowPanel(PanelType::Main);
    // Additive, since ShowPanel would switch the main panel off again.
    ShowPanelAdditive(PanelType::InGame);
}

void UIManager::OnGameWon() { successDue.Start(1.0); }

void UIManager::Update() {
    if (successDue.Reached()) ShowPanel(PanelType::Success);
}

void UIManager::ShowPanel(PanelType type) {
    // Hiding comes before the lookup, so a type without a panel leaves the screen empty.
    HideAllPanels();
    if (auto* p = GetPanel(type)) p->gameObject().SetActive(true);
}

void UIManager::ShowPanelAdditive(PanelType type) {
    auto* p = GetPanel(type);
    if (!p) {
        engine::Log::Error("Panel not found");
        return;
    }
    p->gameObject().SetActive(true);
}

void UIManager::HidePanel(PanelType type) {
    if (auto* p = GetPanel(type)) p->gameObject().SetActive(false);
}

void UIManager::HideAllPanels() {
    for (auto* p : allPanels) p->gameObject().SetActive(false);
}

PanelBase* UIManager::GetPanel(PanelType type) const {
    // With two panels of one type, the first in the list is the one used.
    for (auto* p : allPanels)
        if (p->Type() == type) return p;
    return nullptr;
}

}  // namespace stackshot
