#pragma once
// The player's current strength: stickman age, tower capacity, fire rate and
// range, and the extra money per pickup. Two sources meet here: the upgrade
// tracks bought between runs (their stored levels, read through the tracks on
// every read) and run-local base values that start from GameConfig on the
// first frame and change with what happens on the track. Nothing is cached:
// every value is computed when it is read.
#include <functional>

#include "game/core/MonoSingleton.h"

namespace stackshot {

class StickmanData;
class UpgradePart;

class PlayerStats : public MonoSingleton<PlayerStats> {
public:
    float BaseEvolution = 0;  // run-local offset on the age scale
    float BaseCapasity = 0;   // run-local offset on the capacity scale (amphorae)
    float BaseFireRange = 20;
    float BaseFireRate = 0.75f;  // seconds between volleys before upgrades
    float BaseDamage = 0;        // run-local bonus on every bullet (damage gates)
    UpgradePart* EvolutionUpgrade = nullptr;
    UpgradePart* CapasityUpgrade = nullptr;
    UpgradePart* FireRateUpgrade = nullptr;
    UpgradePart* IncomeUpgrade = nullptr;

    static constexpr float MinFireRate = 0.1f, MaxFireRate = 3;
    static constexpr float MinFireRange = 15, MaxFireRange = 99999;
    // Seconds taken off the volley interval per point of a rate change.
    static constexpr float FireRatePerPoint = 0.006f;

    // Continuous evolution on the scale of StickmanData::Age.
    float Evolution() const;
    // The current stage: the last age at or below Evolution (null without ages).
    const StickmanData* EvolutionData() const;
    // The next stage; null at the last one.
    const StickmanData* NextEvolutionData() const;
    // One-based stage from the evolution upgrade alone: one more every 10 levels.
    int EvolutionLevel() const;
    // Progress from the current stage to the next; 1 at the last stage.
    float EvolutionPercent() const;

    // Continuous capacity on the scale of GameConfig::CapasityThresholds.
    float Capacity() const;
    // How many stickmen the tower may hold: thresholds reached, at least 1.
    int CapacityLevel() const;
    // Progress towards the next capacity step; 1 at the last step.
    float CapacityPercent() const;

    float FireRate() const;  // seconds between volleys, 0.1 to 3
    float FireRange() const { return BaseFireRange; }
    float Income() const;  // extra money added to each pickup
    // A bullet's damage: its age's damage plus the run's bonus, never below 0.
    float BulletDamage(float ageDamage) const;

    // Each takes the signed amount of the change and passes it to onChange.
    void IncreaseEvoluiton(float increaseRate);
    void IncreaseCapasity(float increaseRate);
    void IncreaseFireRate(float increaseRate);  // +10 takes 0.06 s off the interval
    void IncreaseFireRange(float increaseRate);
    void IncreaseDamage(float increaseRate);

    // Hears every change the Increase calls make (its signed amount and the
    // stat's word); the scene builder points it at whatever shows them.
    std::function<void(float amount, const char* word)> onChange;

    void Start() override;

private:
    void Changed(float amount, const char* word) const;
};

}  // namespace stackshot
