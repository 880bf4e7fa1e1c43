/*
 * Steps through a list of damage thresholds, filled by hits and drained each frame, until the last
 * is reached.
 */
#include "game/combat/CumulativeDamage.h"

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/Tuning.h"

namespace stackshot {

void CumulativeDamage::TakeDamage(float damage, engine::Vector3) {
    if (completed || currentIndex >= static_cast<int>(Thresholds.size())) return;
    accumulatedDamage += damage;
    if (accumulatedDamage < Thresholds[currentIndex]) return;
    // With thresholds 10 and 20, a hit of 35 moves one step only and leaves 0.
    accumulatedDamage = 0;
    ++currentIndex;
    if (currentIndex >= static_cast<int>(Thresholds.size())) {
        completed = true;
        if (fill) fill->SetFillAmount(1);
    }
    // Called last, so listeners already see the new index and the completed state.
    OnReached.Call();
}

void CumulativeDamage::Update() {
    if (completed || currentIndex >= static_cast<int>(Thresholds.size())) return;
    if (accumulatedDamage > 0) {
        accumulatedDamage -= engine::Time::DeltaTime() * Tuning().DamageDischargeSpeed;
    } else {
        accumulatedDamage = 0;
    }
    if (fill) fill->SetFillAmount(accumulatedDamage / Thresholds[currentIndex]);
}

}  // namespace stackshot
