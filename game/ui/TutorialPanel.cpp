#include "game/ui/TutorialPanel.h"

#include "engine/channels/EventChannel.h"
#include "engine/rx/Rx.h"
#include "engine/scene/GameObject.h"

namespace stackshot {

void TutorialPanel::Awake() {
    thisTutorialLevel = false;
    if (content) content->SetActive(false);
    if (onFirstTutorialShowed) tutorialListener = onFirstTutorialShowed->AddListener([this] { thisTutorialLevel = true; });
    if (onGameStart) gameStartListener = onGameStart->AddListener([this] { OnRunStarted(); });
}

void TutorialPanel::OnRunStarted() {
    if (!thisTutorialLevel || !content) return;
    content->SetActive(true);
    engine::GameObject* shown = content;
    hideTimer.Dispose();
    hideTimer = engine::rx::Timer(skipTutorialDuration).Subscribe([shown](long) { shown->SetActive(false); });
    hideTimer.AddTo(*this);
}

void TutorialPanel::OnDestroy() {
    hideTimer.Dispose();
    if (onFirstTutorialShowed && tutorialListener) onFirstTutorialShowed->RemoveListener(tutorialListener);
    if (onGameStart && gameStartListener) onGameStart->RemoveListener(gameStartListener);
    tutorialListener = gameStartListener = 0;
}

}  // namespace stackshot
