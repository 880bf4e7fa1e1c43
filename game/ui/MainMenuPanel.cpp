/*
 * Lets a finger press start the game once a level has loaded, provided the press did not begin
 * over the interface. The touch listener exists from LevelLoaded until OnDisable, with
 * fingerListener_ as its handle and 0 meaning none.
 */
#include "game/ui/MainMenuPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"

namespace stackshot {

void MainMenuPanel::Awake() {
    if (auto* image = gameObject().GetComponent<engine::Image>()) image->SetEnabled(true);
    EventManager::Instance()->SubscribeEvent(GameEventType::LevelLoaded, [this] {
        if (fadeAnimation) fadeAnimation->Play();
        // A repeated LevelLoaded must not register twice: the new handle would overwrite the old
        // one, which could then no longer be removed.
        if (!fingerListener_)
            fingerListener_ = engine::Touch::AddFingerDownListener([this](engine::Finger& f) { OnFingerDown(f); });
    });
}

void MainMenuPanel::Start() {
    if (!upgradePanel) return;
    auto p = upgradePanel->localPosition();
    // Placed at −1000 first so the panel slides up to 0, slightly overshooting before it settles.
    upgradePanel->SetLocalPosition({p.x, -1000, p.z});
    engine::tween::LocalMoveY(*upgradePanel, 0, 0.5f).SetEase(engine::tween::Ease::OutBack);
}

void MainMenuPanel::OnFingerDown(engine::Finger&) {
    const auto& fingers = filter.GetFingers();
    if (!fingers.empty() && !fingers.front()->startedOverGui) GameManager::Instance()->StartGame();
}

void MainMenuPanel::OnDisable() {
    PanelBase::OnDisable();
    if (fingerListener_) engine::Touch::RemoveFingerDownListener(fingerListener_);
    // Cleared so that a later LevelLoaded can register again.
    fingerListener_ = 0;
}

}  // namespace stackshot
