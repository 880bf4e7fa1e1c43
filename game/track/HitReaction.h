#pragma once
// A purely visual recoil: each hit may jump the object one step along the
// world forward axis (away from or towards the oncoming tower) and punch its
// scale. The previous tween is completed before the next starts, so repeated
// hits never drift the object's scale or leave a jump half done.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/combat/IDamageable.h"

namespace stackshot {

class HitReaction : public engine::Component, public IDamageable {
public:
    enum class MovementReaction : int32_t { None = 0, GetCloser = 1, MoveAway = 2 };
    enum class ScaleReaction : int32_t { None = 0, Punch = 1 };

    // True while a movement jump runs.
    bool Reacting() const { return reacting; }

    MovementReaction movementType = MovementReaction::None;
    ScaleReaction scaleType = ScaleReaction::None;
    float scaleMultiplier = 0.15f;
    float scaleTime = 0.25f;
    bool limitScaleCount = false;
    int maxScaleCount = 3;
    float step = 1;  // world units of one jump
    float jumpPower = 1;
    float jumpTime = 0.25f;
    bool limitMovementCount = false;
    int maxMovementCount = 3;

    int ScaleReacts() const { return scaleReacts; }
    int MovementReacts() const { return movementReacts; }

    // Movement first, then scale, whatever the damage.
    void TakeDamage(float damage, engine::Vector3 hitpoint) override;

private:
    void MovementReact();
    void ScaleReact();
    void Move();
    void Scale();
    void Dereact() { reacting = false; }

    bool reacting = false;
    int scaleReacts = 0;
    int movementReacts = 0;
    engine::tween::Tween moveTween;
    engine::tween::Tween punchTween;
};

}  // namespace stackshot
