#pragma once
// An enemy's small animation: a state machine with "Idle", a short "Hit" flinch
// and a "Die" fall, each entered from any state by the trigger of its name, and
// the pose that shows it: the body leans back and straightens on a hit, and
// falls over backwards on death. The pose turns only the body it is given, so
// the enemy's collider and labels stay put. It does not decide when an enemy is
// hit or dies (Enemy sets the triggers).
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace stackshot {

// The shared enemy state machine, built once.
const engine::AnimatorController& EnemyAnimatorController();

class EnemyPose : public engine::Component {
public:
    static constexpr float kFlinchSeconds = 0.3f;
    static constexpr float kFallSeconds = 0.6f;
    static constexpr float kFlinchDegrees = 20;
    static constexpr float kFallDegrees = 90;

    engine::Animator* animator = nullptr;
    engine::Transform* body = nullptr;  // turned about its base

    void LateUpdate() override;
};

}  // namespace stackshot
