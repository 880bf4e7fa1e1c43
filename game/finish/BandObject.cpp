/*
 * Moves an object to the grinder through a chain of tweens, where the completion of one leg starts
 * the next. `step` holds the tween of the current leg and `stage` names it. The area is chosen
 * once, in JumpToBand, and its Ref is looked up again for the later legs, so if the area is gone
 * the chain ends in Idle.
 */
#include "game/finish/BandObject.h"

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/Tuning.h"
#include "game/feedback/ParticleManager.h"
#include "game/finish/BandManager.h"
#include "game/finish/MiniGameArea.h"
#include "game/finish/MinigameManager.h"

namespace stackshot {

void BandObject::JumpToBand(float newValue, float delay) {
    gameObject().SetActive(true);
    auto* minigames = MinigameManager::Instance();
    minigame = minigames ? minigames->CurrentMiniGame() : nullptr;
    value = newValue;
    stage = Stage::Waiting;
    // Ends a chain still under way, so that two never move the object at once.
    step.Kill();
    // A plain wait: where the hop lands is only known when it starts.
    step =
        engine::tween::Value(0.0f, 1.0f, delay, [](float) {}).SetTarget(gameObject()).OnComplete([this] { HopOntoBand(); });
}

void BandObject::HopOntoBand() {
    auto* band = BandManager::Instance();
    if (!band) {
        stage = Stage::Idle;
        return;
    }
    const engine::Vector3 on = band->GetBandPosition();
    // With the band at x 3 and height 1, the object lands at x 3, y 1.3 and keeps its own z.
    const engine::Vector3 to{on.x, on.y + BandManager::kLandingHeight, transform().position().z};
    stage = Stage::Hopping;
    // BandObjectJumpSpeed is passed where the grinder jump passes its seconds, so a larger value
    // makes a slower hop.
    step = engine::tween::Jump(transform(), to, kHopHeight, 1, Tuning().BandObjectJumpSpeed)
               .SetEase(engine::tween::Ease::Linear)
               .OnComplete([this] { MoveToMiniGame(); });
}

void BandObject::MoveToMiniGame() {
    if (auto* rb = gameObject().GetComponent<engine::Rigidbody>()) {
        // From here tweens alone move the object; a kinematic body is not pulled off the path by
        // gravity or leftover velocity.
        rb->isKinematic = true;
        rb->velocity = {};
        rb->angularVelocity = {};
    }
    MiniGameArea* area = minigame.Get();
    const float speed = Tuning().BandForwardSpeed;  // above 0 by its rule
    if (!area) {
        stage = Stage::Idle;  // it stays on the band
        return;
    }
    const float toZ = area->transform().position().z - kRideEndBeforeArea;
    // For an area at z 50 the ride ends at 42; from z 22 that is 20 units, or 2 s at speed 10. The
    // absolute value keeps the duration positive for an object already beyond that point.
    const float distance = std::fabs(toZ - transform().position().z);
    stage = Stage::Riding;
    step = engine::tween::MoveZ(transform(), toZ, distance / speed).SetEase(engine::tween::Ease::Linear).OnComplete([this] {
        OnReachMinigame();
    });
}

void BandObject::OnReachMinigame() {
    MiniGameArea* area = minigame.Get();
    engine::Transform* grinder = area ? area->Grinder() : nullptr;
    if (!grinder) {
        stage = Stage::Idle;
        return;
    }
    // Kept for Swallowed, which can then place the burst even if the area is gone by that time.
    grinderPoint = grinder->position();
    stage = Stage::Grinding;
    step = engine::tween::Jump(transform(), grinderPoint, kGrinderJumpHeight, 1, kGrinderJumpSeconds)
               .SetEase(engine::tween::Ease::Linear)
               .OnComplete([this] { Swallowed(); });
}

void BandObject::Swallowed() {
    if (ParticleManager* particles = ParticleManager::scr())
        particles->PlayParticle(ParticleManager::ParticleType::Grinder, grinderPoint, nullptr);
    stage = Stage::Done;
    gameObject().SetActive(false);
}

}  // namespace stackshot
