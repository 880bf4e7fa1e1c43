#pragma once
// A damage meter that charges with hits and discharges over time
// (GameConfig::DamageDischargeSpeed per second): each time it reaches the
// current threshold it starts over, empty, against the next one, so damage
// must come faster than it drains. The excess of a hit is dropped.
#include <vector>

#include "engine/base/ListenerList.h"
#include "engine/scene/Component.h"
#include "game/combat/IDamageable.h"

namespace engine {
class Image;
}

namespace stackshot {

class CumulativeDamage : public engine::Component, public IDamageable {
public:
    // Each time a threshold is reached, the last one included.
    engine::ListenerList<> OnReached;
    std::vector<float> Thresholds;  // damage needed for each step, in order
    engine::Image* fill = nullptr;

    float AccumulatedDamage() const { return accumulatedDamage; }
    int CurrentIndex() const { return currentIndex; }
    bool Completed() const { return completed; }

    void TakeDamage(float damage, engine::Vector3 hitpoint) override;
    void Update() override;

private:
    float accumulatedDamage = 0;
    int currentIndex = 0;
    bool completed = false;
};

}  // namespace stackshot
