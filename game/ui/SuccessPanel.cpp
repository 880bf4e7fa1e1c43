/*
 * Plays the win panel's entrance and takes both end panels back to a level by way of a fade. The
 * button only starts the fade; the level is loaded in OnFadeComplete, not on the click.
 */
#include "game/ui/SuccessPanel.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "game/levels/LevelManager.h"
#include "game/services/AdProvider.h"

namespace stackshot {

void SuccessPanel::OnEnable() {
    PanelBase::OnEnable();
    if (!headerContainer || !levelCompletedText) return;
    // Read before the header is moved to x -2000, because this x is where the slide has to end.
    headerContainerDefaultPos = headerContainer->position();
    // The title stays at scale 0 until the header has arrived, then grows in.
    levelCompletedText->SetLocalScale({0, 0, 0});
    auto p = headerContainerDefaultPos;
    headerContainer->SetPosition({-2000, p.y, p.z});
    engine::tween::MoveX(*headerContainer, headerContainerDefaultPos.x, 0.35f).OnComplete([this] {
        engine::tween::PunchScale(*headerContainer, {0.1f, 0.1f, 0.1f}, 0.25f, 10, 1);
        engine::tween::Scale(*levelCompletedText, {1, 1, 1}, 0.25f).SetEase(engine::tween::Ease::OutCubic);
    });
}

void SuccessPanel::ContinueButtonClicked() {
    if (auto* ads = AdsController::Instance()) ads->ShowInterstitial();
    if (fadeAnimation) fadeAnimation->Play();
}

void SuccessPanel::OnFadeComplete() { LevelManager::Instance()->levelLoader->LoadNextLevel(); }

void FailPanel::RestartButtonClicked() {
    if (fadeAnimation) fadeAnimation->Play();
}

void FailPanel::OnFadeComplete() { LevelManager::Instance()->levelLoader->RestartLevel(); }

}  // namespace stackshot
