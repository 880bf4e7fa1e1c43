/*
 * Each hit runs two independent reactions, each with its own counter, optional limit and tween. A
 * reaction that is still running is brought to its end before new values are read from the
 * transform.
 */
#include "game/track/HitReaction.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace stackshot {

void HitReaction::TakeDamage(float, engine::Vector3) {
    MovementReact();
    ScaleReact();
}

void HitReaction::MovementReact() {
    if (movementType != MovementReaction::None) ++movementReacts;
    // The counter already includes this hit, so a limit of 3 lets hits 1 to 3 jump and stops the
    // fourth.
    if (!limitMovementCount || movementReacts <= maxMovementCount) Move();
}

void HitReaction::ScaleReact() {
    if (scaleType != ScaleReaction::None) ++scaleReacts;
    if (!limitScaleCount || scaleReacts <= maxScaleCount) Scale();
}

void HitReaction::Move() {
    // Comes before the position is read, so the next step starts from the landing point, and
    // before reacting is set, since completion clears that flag.
    moveTween.Kill(true);
    engine::Transform& t = transform();
    engine::Vector3 target;
    switch (movementType) {
        case MovementReaction::MoveAway: target = t.position() + engine::Vector3::Forward() * step; break;
        case MovementReaction::GetCloser: target = t.position() - engine::Vector3::Forward() * step; break;
        case MovementReaction::None: return;
    }
    reacting = true;
    moveTween = engine::tween::Jump(t, target, jumpPower, 1, jumpTime).OnComplete([this] { Dereact(); });
}

void HitReaction::Scale() {
    punchTween.Kill(true);
    if (scaleType != ScaleReaction::Punch) return;
    engine::Transform& t = transform();
    // Proportional to the object's size: scale 2 with 0.15 punches by 0.3.
    punchTween = engine::tween::PunchScale(t, t.localScale() * scaleMultiplier, scaleTime, 1, 1);
}

}  // namespace stackshot
