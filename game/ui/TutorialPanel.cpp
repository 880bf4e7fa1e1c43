/*
 * Needs two channel raises in order: the first tutorial marks the level, then the game start shows
 * the content and arms a countdown that Update polls to hide it. A game start without an earlier
 * mark shows nothing.
 */
#include "game/ui/TutorialPanel.h"

#include "engine/channels/EventChannel.h"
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
    hideDue.Start(skipTutorialDuration);
}

void TutorialPanel::Update() {
    if (hideDue.Reached() && content) content->SetActive(false);
}

void TutorialPanel::OnDisable() {
    // Unarmed means no hint is being timed, so the content is left as it is.
    if (!hideDue.armed()) return;
    hideDue.Stop();
    if (content) content->SetActive(false);
}

void TutorialPanel::OnDestroy() {
    if (onFirstTutorialShowed && tutorialListener) onFirstTutorialShowed->RemoveListener(tutorialListener);
    if (onGameStart && gameStartListener) onGameStart->RemoveListener(gameStartListener);
    // Zero stands for no subscription, so a second call would remove nothing.
    tutorialListener = gameStartListener = 0;
}

}  // namespace stackshot
