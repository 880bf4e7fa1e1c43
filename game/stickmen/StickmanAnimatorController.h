#pragma once
// The stickman's animation state machine. Layer 0 holds the poses ("Idle",
// "Run", "TowerIdle", "CardIdle", "Joy"), layer 1 the firing loop "Fire" whose
// playback speed is the "FireRate" parameter and whose clip raises "Ready" and
// "Fire". At speed 1 one loop lasts the base fire interval, so the factor
// GameConfig.FireRate / PlayerStats.FireRate gives one shot per current interval.
#include "engine/anim/AnimatorController.h"

namespace stackshot {

struct StickmanAnimatorNames {
    static constexpr float kFireLoopSeconds = 0.75f;  // the loop without a GameConfig
    static constexpr float kReadyTime = 0.25f;        // normalised moments of the loop
    static constexpr float kFireTime = 0.6f;
    static constexpr int kFireLayer = 1;
};

// The machine whose firing loop lasts GameConfig.FireRate at speed 1; shared by
// every stickman body, built once per loop length.
const engine::AnimatorController& StickmanAnimatorController();

}  // namespace stackshot
