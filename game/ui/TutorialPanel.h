#pragma once
// The hint of a tutorial level: once the first tutorial was shown on this
// level, the run's start shows the content for skipTutorialDuration seconds (or
// until the panel is switched off, whichever comes first).
#include "engine/base/ListenerList.h"
#include "engine/scene/Component.h"
#include "game/core/Countdown.h"

namespace engine {
class GameObject;
class VoidEventChannel;
}  // namespace engine

namespace stackshot {

class TutorialPanel : public engine::Component {
public:
    float skipTutorialDuration = 1;
    engine::GameObject* content = nullptr;
    engine::VoidEventChannel* onGameStart = nullptr;
    engine::VoidEventChannel* onFirstTutorialShowed = nullptr;

    bool ThisTutorialLevel() const { return thisTutorialLevel; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    // Its own Update stops with it: what it shows goes with it.
    void OnDisable() override;

private:
    void OnRunStarted();

    bool thisTutorialLevel = false;
    // The channels outlive the scene: the listeners go with this object.
    engine::ListenerId gameStartListener = 0;
    engine::ListenerId tutorialListener = 0;
    Countdown hideDue;
};

}  // namespace stackshot
