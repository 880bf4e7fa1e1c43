#pragma once
// Finds the panels below it and switches them on the run's events.
#include <vector>

#include "game/core/MonoSingleton.h"
#include "game/core/Countdown.h"
#include "game/ui/PanelBase.h"

namespace stackshot {

class UIManager : public MonoSingleton<UIManager> {
public:
    std::vector<PanelBase*> allPanels;

    void Awake() override;
    void Start() override;
    void Update() override;
    // A disabled manager (the main scene reloads) shows no late success panel.
    void OnDisable() override { successDue.Stop(); }

    void ShowPanel(PanelType type);
    void ShowPanelAdditive(PanelType type);
    void HidePanel(PanelType type);
    void HideAllPanels();
    PanelBase* GetPanel(PanelType type) const;

private:
    void OnGameStart() { ShowPanel(PanelType::InGame); }
    void OnGameWon();
    void OnGameLost() { ShowPanel(PanelType::Fail); }

    Countdown successDue;  // a second after the win
};

}  // namespace stackshot
