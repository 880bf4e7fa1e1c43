#pragma once
// One member of the tower (or a figure on a card): one body per age, exactly
// one shown; knows what it stands on and its place, seats itself on the tower,
// re-seats when the tower changes and walks off when it dies.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Transform;
}

namespace stackshot {

class LeanMovementDirection;
class StickmanAnimatorHandler;
class StickmanBody;
class StickmanData;
class StickmanShootHandler;

class Stickman : public engine::Component {
public:
    static constexpr int kAgeCount = 12;
    static constexpr float kReseatSeconds = 0.5f;
    static constexpr float kRootScaleSeconds = 0.1f;

    std::vector<StickmanBody*> bodies;  // bodies[k] is the body of age k + 1

    engine::Transform* Holder() const { return holder; }
    const std::vector<StickmanBody*>& Bodies() const { return bodies; }
    const StickmanData* Data() const;
    float Range() const;
    bool IsMain() const { return isMain; }
    bool Located() const { return located; }
    bool IsDead() const { return isDead; }
    StickmanAnimatorHandler* AnimatorHandler() const { return animatorHandler; }
    StickmanShootHandler* ShootHandler() const { return shootHandler; }
    StickmanBody* Body() const { return body; }
    int TowerIndex() const { return towerIndex; }

    void UpdateLevel(int lvl);
    void UpdateHolder();
    void Place(bool fitDirectly);
    void FitHolder();
    void Die();
    void FixScale();

    // What runs once a running FixScale has scaled the stickman to the tower; kept
    // here so that the tween's own callback holds only the stickman.
    std::function<void()> afterFixScale;

    void Awake() override { Init(); }
    // A stickman that died went back to its pool: handed out again, it is a new one.
    void OnEnable() override;

private:
    void Init();
    void SetHolder(engine::Transform* newHolder);
    void KillReseat();

    engine::Transform* holder = nullptr;
    bool isMain = false;
    bool located = false;
    bool isDead = false;
    StickmanAnimatorHandler* animatorHandler = nullptr;
    StickmanShootHandler* shootHandler = nullptr;
    StickmanBody* body = nullptr;
    engine::tween::Tween moveTween, jumpTween, rotateTween;
    LeanMovementDirection* leanMovement = nullptr;
    bool initialized = false;
    int towerIndex = 0;
};

}  // namespace stackshot
