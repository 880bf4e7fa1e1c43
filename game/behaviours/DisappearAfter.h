#pragma once
// Waits, shrinks the object to nothing, then deactivates it (debris, dropped
// pieces). The scale is not restored: whoever reuses the object sets it.
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/seq/Sequences.h"

namespace engine {
class Animation;
class Rigidbody;
}  // namespace engine

namespace stackshot {

class DisappearAfter : public engine::Component {
public:
    bool autoRun = true;
    float delay = 2;
    bool childsHasRigidbody = false;  // let the pieces below fall freely while shrinking
    float shrinkTime = 0.25f;         // 0 or less: deactivate right after the delay

    // Ignored while one is running, whatever the values.
    void Run(float delay) { Run(delay, 0, false); }
    void Run(float delay, float shrinkTime) { Run(delay, shrinkTime, false); }
    void Run(float delay, float shrinkTime, bool childsHasRigidbody);
    bool IsRunning() const { return running; }

    void Start() override;
    void OnDisable() override;

private:
    engine::seq::Sequence Disappear(float wait, float shrink, bool childBodies);
    void FindParts();
    void RestoreParts();

    bool running = false;
    bool partsFound = false;
    bool partsChanged = false;  // the shrink made the body kinematic and stopped the animation
    engine::Rigidbody* body = nullptr;
    engine::Animation* animation = nullptr;
    float t = 0;  // shrink time
    float e = 0;  // elapsed
    engine::Vector3 startScale{1, 1, 1};
};

}  // namespace stackshot
