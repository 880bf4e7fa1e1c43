#pragma once
// The run's clock: from GameStart it counts whole seconds as "mm:ss" until
// GameEnd, which leaves the last time showing. Hours are not shown.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "game/core/Countdown.h"

namespace engine {
class Text;
}

namespace stackshot {

class LevelTimer : public engine::Component {
public:
    engine::Text* timeTextField = nullptr;

    int32_t Seconds() const { return seconds; }
    // The minutes and the seconds of `totalSeconds`, two digits each ("01:01").
    static std::string Format(int32_t totalSeconds);

    void OnEnable() override;
    void OnDisable() override { StopTimer(); }
    void Update() override;

private:
    void StartTimer();
    void StopTimer() { timer.Stop(); }
    void Tick();

    int32_t seconds = 0;
    Countdown timer;
    bool subscribed = false;
};

}  // namespace stackshot
