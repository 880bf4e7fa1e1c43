#pragma once
// The runner: drives its slide movement from the run's events and decides what
// each contact of its trigger means, by the other object's tag: money pays out,
// an obstacle knocks the runner back, the finish line switches to finish speed,
// a finish object wins the run, minigame areas are entered and left, and
// collectables (gates, cards) are collected.
#include <vector>

#include "engine/math/Vector.h"
#include "game/core/Countdown.h"
#include "game/core/MonoSingleton.h"
#include "game/combat/IForceable.h"
#include "game/movement/IRunner.h"

namespace engine {
class BoxCollider;
class GameObject;
class Collider;
class Transform;
}  // namespace engine

namespace stackshot {

class ICollectable;
class SlideMovement;

class Player : public MonoSingleton<Player>, public IForceable, public IRunner {
public:
    // Set by the runner's template.
    stackshot::SlideMovement* slideMovement = nullptr;
    engine::BoxCollider* col = nullptr;
    engine::Transform* root = nullptr;  // the tower's base
    engine::Transform* tilt = nullptr;

    stackshot::SlideMovement* SlideMovement() const override { return slideMovement; }
    bool IsObstacleHit() const { return isObstacleHit; }
    engine::BoxCollider* Col() const { return col; }
    engine::Transform* Root() const override { return root; }
    engine::Vector3 RunnerPosition() const override;
    engine::Transform* Tilt() const { return tilt; }

    void OnForce(float flyDistance, float flySpeed) override;
    void OnForceEnded() override;

    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void HitObstacle(engine::GameObject& obstacle);
    void CollectMoney(engine::GameObject& money);
    void CollectAll(engine::GameObject& other);

    bool isObstacleHit = false;
    // The longest a recoil lasts, checked after the frame's timers and tweens, so
    // that it ends where a timer of the runtime would end it: the frame's movement
    // has already held for it.
    Countdown recoilLimit;
    bool pastFinishLine = false;
    bool runEnded = false;                    // movement stops for good at GameEnd
    std::vector<ICollectable*> collectables;  // reused by every contact
};

}  // namespace stackshot
