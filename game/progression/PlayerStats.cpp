/*
 * Combines two sources each time a stat is read: the levels stored by the upgrade tracks and
 * run-local base values. StepOf splits a stored level into a table step and tenths, and Evolution
 * and Capacity interpolate between neighbouring table entries with them. The stage and percent
 * methods build on those two results. Start copies the bases from the config, so it has to run
 * before the first change of a run; the Increase methods then move only the bases, never a stored
 * level, and report through Changed.
 */
#include "game/progression/PlayerStats.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "game/core/EventManager.h"
#include "game/core/Tuning.h"
#include "game/progression/UpgradePart.h"

namespace stackshot {
namespace {
using engine::Mathf;

// A stored level, read through its track (1 without a track).
int LevelOf(UpgradePart* track) { return track ? track->CurrentLevel() : 1; }
float ValueOf(UpgradePart* track) { return track ? track->Value() : 0; }

// Null stands for an empty table, so a caller that gets a pointer may index entry 0.
const std::vector<StickmanData*>* Ages() {
    const GameConfig& config = Tuning();
    return !config.StickmanDatas.empty() ? &config.StickmanDatas : nullptr;
}

// A stored level as a one-based step (one more every 10 levels, within 1..max)
// and the tenths of progress inside it.
struct Step {
    int level;
    float fraction;
};
// Level 1 gives step 1 and 0.1, level 10 gives step 2 and 0, level 25 gives step 3 and 0.5. The
// fraction is not reset at the top: with max 2, level 25 gives step 2 and still 0.5, so callers
// must handle the last entry themselves.
Step StepOf(int storedLevel, int max) {
    return {Mathf::Clamp(storedLevel / 10 + 1, 1, std::max(max, 1)),
            Mathf::Clamp01(static_cast<float>(storedLevel % 10) / 10.0f)};
}

// The last age at or below `age`.
const StickmanData* LastAgeAtOrBelow(const std::vector<StickmanData*>& ages, float age) {
    const StickmanData* found = nullptr;
    // Runs to the end without an early exit, so the last match in table order wins; the table has
    // to ascend for that to be the highest age. Null when even the lowest age is above the one
    // asked for.
    for (const StickmanData* data : ages)
        if (static_cast<float>(data->Age) <= age) found = data;
    return found;
}
}  // namespace

// Calling an empty std::function throws, hence the check; the stat has already changed by then and
// stays changed.
void PlayerStats::Changed(float amount, const char* word) const {
    if (onChange) onChange(amount, word);
    else engine::Log::Error("PlayerStats: nothing shows a change");
}

void PlayerStats::Start() {
    // A missing track is only logged: LevelOf then counts it as level 1 and ValueOf as 0, so the
    // stats still work.
    for (auto [track, field] : {std::pair{EvolutionUpgrade, "EvolutionUpgrade"},
                                {CapasityUpgrade, "CapasityUpgrade"},
                                {FireRateUpgrade, "FireRateUpgrade"},
                                {IncomeUpgrade, "IncomeUpgrade"}})
        if (!track) engine::Log::Error(std::string("PlayerStats: no upgrade track for ") + field);
    const GameConfig& config = Tuning();
    BaseEvolution = config.Evolution;
    BaseCapasity = 0;
    BaseFireRange = config.FireRange;
    BaseFireRate = config.FireRate;
}

int PlayerStats::EvolutionLevel() const {
    const auto* ages = Ages();
    if (!ages) return 1;
    return StepOf(LevelOf(EvolutionUpgrade), static_cast<int>(ages->size())).level;
}

// With ages 100, 200, 300 and stored level 15, the step is 2 and the fraction 0.5: 200 + (300 -
// 200) * 0.5 = 250, plus the run's offset.
float PlayerStats::Evolution() const {
    const auto* ages = Ages();
    if (!ages) return BaseEvolution;
    const int n = static_cast<int>(ages->size());
    const Step step = StepOf(LevelOf(EvolutionUpgrade), n);
    const float lo = static_cast<float>((*ages)[step.level - 1]->Age);
    // At the last step hi equals lo, which avoids reading past the table and cancels the leftover
    // fraction.
    const float hi = step.level < n ? static_cast<float>((*ages)[step.level]->Age) : lo;
    return BaseEvolution + lo + (hi - lo) * step.fraction;
}

const StickmanData* PlayerStats::EvolutionData() const {
    const auto* ages = Ages();
    return ages ? LastAgeAtOrBelow(*ages, Evolution()) : nullptr;
}

const StickmanData* PlayerStats::NextEvolutionData() const {
    const auto* ages = Ages();
    if (!ages) return nullptr;
    const int level = EvolutionLevel();
    if (level >= static_cast<int>(ages->size())) return nullptr;
    // The level is one-based, so it is also the index of the following entry. The search then
    // picks the last entry when several share that age.
    return LastAgeAtOrBelow(*ages, static_cast<float>((*ages)[level]->Age));
}

float PlayerStats::EvolutionPercent() const {
    const StickmanData* next = NextEvolutionData();
    const StickmanData* current = EvolutionData();
    if (!next) return 1;
    if (!current) return 0;
    const float span = static_cast<float>(next->Age - current->Age);
    // The current stage includes the run's offset, the next one follows the upgrade level alone,
    // so the current may catch up with it. The span is then 0 or less and the bar counts as full
    // instead of dividing by it.
    return span > 0 ? (Evolution() - static_cast<float>(current->Age)) / span : 1;
}

float PlayerStats::Capacity() const {
    const GameConfig& config = Tuning();
    if (config.CapasityThresholds.empty()) return BaseCapasity;
    const auto& t = config.CapasityThresholds;
    const int size = static_cast<int>(t.size());
    // The content holds at least MaxStickmanCount thresholds; the table's size
    // bounds the step all the same.
    const Step step = StepOf(LevelOf(CapasityUpgrade), std::min(config.MaxStickmanCount, size));
    // With thresholds 0, 10, 30 and stored level 12, the step is 2 and the fraction 0.2: 10 + (30
    // - 10) * 0.2 = 14.
    const float lo = t[step.level - 1];
    const float hi = step.level < size ? t[step.level] : lo;
    return BaseCapasity + lo + (hi - lo) * step.fraction;
}

int PlayerStats::CapacityLevel() const {
    const auto& t = Tuning().CapasityThresholds;
    const float capacity = Capacity();
    int level = 1;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (capacity >= t[i]) level = static_cast<int>(i) + 1;
    return level;
}

float PlayerStats::CapacityPercent() const {
    const auto& t = Tuning().CapasityThresholds;
    const int level = CapacityLevel();
    // Also covers an empty table, where level 1 is already past the size of 0.
    if (level >= static_cast<int>(t.size())) return 1;
    return (Capacity() - t[level - 1]) / (t[level] - t[level - 1]);
}

float PlayerStats::FireRate() const {
    // A shorter interval is faster, so the upgrade's value is subtracted: 0.75 with a value of 0.2
    // gives 0.55. The base is within the limits after a change, but the subtraction can leave them
    // again.
    return Mathf::Clamp(BaseFireRate - ValueOf(FireRateUpgrade), MinFireRate, MaxFireRate);
}

float PlayerStats::Income() const { return ValueOf(IncomeUpgrade); }

float PlayerStats::BulletDamage(float ageDamage) const { return std::max(0.0f, ageDamage + BaseDamage); }

void PlayerStats::IncreaseEvoluiton(float increaseRate) {
    BaseEvolution += increaseRate;
    Changed(increaseRate, "EVOLUTION");
}

void PlayerStats::IncreaseCapasity(float increaseRate) {
    BaseCapasity += increaseRate;
    Changed(increaseRate, "CAPACITY");
    // Raised after the base has changed, so a listener that reads Capacity finds the new value.
    if (auto* bus = EventManager::Instance()) bus->RaiseEvent(GameEventType::CapacityChanged);
    else engine::Log::Error("PlayerStats: no event bus to raise CapacityChanged");
}

void PlayerStats::IncreaseFireRate(float increaseRate) {
    // Clamping the stored base drops any excess: from 0.12, +10 stops at 0.1, and a later -10
    // gives 0.16. Changed still reports the points asked for, not the part that took effect.
    BaseFireRate = Mathf::Clamp(BaseFireRate - FireRatePerPoint * increaseRate, MinFireRate, MaxFireRate);
    Changed(increaseRate, "RATE");
}

void PlayerStats::IncreaseFireRange(float increaseRate) {
    BaseFireRange = Mathf::Clamp(BaseFireRange + increaseRate, MinFireRange, MaxFireRange);
    Changed(increaseRate, "RANGE");
}

void PlayerStats::IncreaseDamage(float increaseRate) {
    BaseDamage += increaseRate;
    Changed(increaseRate, "DAMAGE");
}

}  // namespace stackshot
