#pragma once
// Carries one object into a minigame's grinder: after a wait it hops onto the
// band, rides it to just before the area it set off for (even if the runner has
// passed that area meanwhile), jumps into the grinder and is switched off.
// Without a band the object stays where it is; without an area it stays on the band.
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace stackshot {

class MiniGameArea;

class BandObject : public engine::Component {
public:
    enum class Stage { Idle, Waiting, Hopping, Riding, Grinding, Done };

    static constexpr float kHopHeight = 2;
    static constexpr float kRideEndBeforeArea = 8;  // the ride ends this far before the area
    static constexpr float kGrinderJumpHeight = 1, kGrinderJumpSeconds = 0.5f;

    float value = 0;  // kept for whoever sent it; nothing depends on it

    MiniGameArea* Minigame() const { return minigame.Get(); }
    Stage CurrentStage() const { return stage; }

    void JumpToBand(float value, float delay);
    void OnReachMinigame();

private:
    void HopOntoBand();
    void MoveToMiniGame();
    void Swallowed();

    engine::Ref<MiniGameArea> minigame;
    Stage stage = Stage::Idle;
    engine::tween::Tween step;
    engine::Vector3 grinderPoint{};
};

}  // namespace stackshot
