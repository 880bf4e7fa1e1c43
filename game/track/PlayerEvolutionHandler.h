#pragma once
// The run's weapon evolution: an evolve value fed by the pieces of hit
// weapon-evolution objects and by evolution purchases. Each time it reaches the
// current threshold the weapon model steps up and the threshold is paid out of
// the value. Every change is announced (EvolveValueIncreased) so the in-game
// bar redraws as EvolveValue / GetTargetEvolutionValue().
//
// There is one model more than thresholds: the last model has no threshold to
// leave. Once shown, the value stops at the last threshold, so the bar reads full.
#include <vector>

#include "game/core/MonoSingleton.h"

namespace engine {
class GameObject;
}

namespace stackshot {

class UpgradePart;

class PlayerEvolutionHandler : public MonoSingleton<PlayerEvolutionHandler> {
public:
    std::vector<engine::GameObject*> models;  // one per step, exactly one shown
    UpgradePart* evolveUpgrade = nullptr;

    int ModelLevelIndex() const { return modelLevelIndex; }
    float EvolveValue() const { return evolveValue; }

    // Listens to evolution purchases, then replays the stored upgrade levels.
    void Start() override;

    void IncreaseEvolveValue(float value);
    // The threshold of the current step; at the last model the last threshold
    // (1 without any), never below 1.
    int GetTargetEvolutionValue() const;

private:
    bool AtLastModel() const;
    void ShowModel(int index);

    int modelLevelIndex = 0;
    float evolveValue = 0;
};

}  // namespace stackshot
