#pragma once
// Plays the game as a player would, through the same finger input: in the menu
// it buys upgrades (the cheapest affordable track first, until none is
// affordable), presses to start, keeps the finger down and steers towards the
// best lane ahead while the tower shoots by itself, and on the success panel
// continues (on the fail panel it retries). It stops after `levels` runs.
#include <vector>

#include "apps/stackshot/autoplay/LevelResults.h"
#include "apps/stackshot/autoplay/Steering.h"
#include "apps/stackshot/autoplay/TrackFeatures.h"
#include "engine/math/Vector.h"
#include "engine/scene/Object.h"
#include "game/core/GameEventType.h"
#include "game/core/RunStats.h"

namespace engine {
class Button;
class Input;
}  // namespace engine

namespace stackshot {
class UpgradeButton;
}

namespace stackshot::app {

class Autopilot {
public:
    Autopilot(engine::Input& input, int levels, unsigned seed);

    void OnEvent(GameEventType type);  // every raise of the event bus
    void BeforeFrame(float dt);        // moves the finger for the coming frame
    bool Done() const { return state_ == State::Done; }
    const std::vector<LevelResult>& Results() const { return results_; }

private:
    // Finishing: the last panel's button is pressed; done once the next level is in
    // (so the progression it advanced to is stored).
    enum class State { WaitLevel, Shop, Start, Run, Ended, Finishing, Done };

    void Shop();
    void Steer(float dt);
    void Click(const engine::Button& button);
    void Press(engine::Vector2 at);
    void Release();
    void BeginResult();
    void EndRun(bool won);
    void LeavePanel();

    engine::Input& input_;
    int levels_;
    float jitter_;
    State state_ = State::WaitLevel;
    int wait_ = 0;  // frames before the next menu action
    bool pressed_ = false;
    bool pendingPress_ = false;
    engine::Vector2 pointer_{};
    TrackMap track_;  // gathered as each run starts
    std::vector<Feature> features_;
    LaneChooser lanes_;
    float lane_ = 0;
    int planFrame_ = 0;

    engine::Ref<engine::Button> panelButton_;  // the ended run's panel button, once found
    std::vector<UpgradeButton*> upgrades_;     // the shop's buttons, gathered anew at each look

    std::vector<LevelResult> results_;
    LevelResult current_;
    std::vector<std::string> bought_;
    double startTime_ = 0;
    float startCurrency_ = 0;
    RunStats startStats_;
};

}  // namespace stackshot::app
