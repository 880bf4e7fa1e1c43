#pragma once
// The burst a broken plank leaves: its splinters fly back and spin, shrink
// away after a second and the effect returns to its pool two seconds after it
// went off. Pooled: every time it is taken (enabled) it puts the splinters
// back where they were authored and goes off again on its next update.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Rigidbody;
}

namespace stackshot {

class PlankFX : public engine::Component {
public:
    static constexpr float ShrinkDelay = 1;  // seconds before the splinters shrink
    static constexpr float ShrinkDuration = 0.4f;
    static constexpr float Lifetime = 2;  // seconds from the burst to the return to the pool

    std::vector<engine::Vector3> defaultPositions;  // each part's local position, in the order of `parts`
    std::vector<engine::Rigidbody*> parts;          // the splinters

    // Remembers where every part sits now: the template calls it once the
    // parts are placed. A part without an entry keeps where it is.
    void CaptureDefaultPositions();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ResetParts();
    void Explode();
    void KillShrinks();

    std::vector<engine::tween::Tween> shrinks;  // one per part
    bool burstPending = false;                  // enabled, not burst yet
    float remaining = 0;                        // seconds until the effect switches itself off
};

// The kick that throws a piece off (a splinter, a brick): pushed along the
// world's back by `pushForce` and spun by a random torque within `spinForce`.
void KnockBack(engine::Rigidbody& body, float pushForce, float spinForce);

}  // namespace stackshot
