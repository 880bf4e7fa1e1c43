/*
 * Turns a stickman's state into parameters and played states on the animator of its shown body.
 * The pose methods set bools and let ApplyPose choose the state, while Fire sets the loop's speed
 * and lets ApplyFire switch the firing layer. Stickman calls Init once its body is known, and
 * Refresh when UpdateLevel switches bodies, since the animator belongs to one body. ApplyPose and
 * ApplyFire use the animator unchecked, so their callers test it first.
 */
#include "game/stickmen/StickmanAnimatorHandler.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/core/Tuning.h"
#include "game/progression/PlayerStats.h"
#include "game/movement/IRunner.h"
#include "game/movement/SlideMovement.h"
#include "game/stickmen/Stickman.h"
#include "game/stickmen/StickmanAnimatorController.h"
#include "game/stickmen/StickmanBody.h"
#include "game/stickmen/StickmanCard.h"

namespace stackshot {
namespace {
constexpr float kPoseFade = 0.1f;
constexpr int kPoseLayer = 0;
}  // namespace

engine::Animator* StickmanAnimatorHandler::ShownBodyAnimator() const {
    // Switched off or not: a body switch may run while the stickman stands on a
    // holder that is itself being switched, and the lookup must not miss then.
    StickmanBody* body = stickman ? stickman->Body() : nullptr;
    return body ? body->gameObject().GetComponentInChildren<engine::Animator>(true)
                : gameObject().GetComponentInChildren<engine::Animator>(true);
}

void StickmanAnimatorHandler::Init() {
    stickman = gameObject().GetComponent<Stickman>();
    animator = ShownBodyAnimator();
    // Has to follow the animator lookup, as CardPosition does nothing without one.
    if (gameObject().GetComponentInParent<StickmanCard>()) CardPosition();
    if (animator) {
        IRunner* runner = FindRunner();
        // A forward speed of 3 plays the run at normal pace, 6 at double.
        if (runner && runner->SlideMovement()) animator->SetFloat("RunSpeed", runner->SlideMovement()->forwardSpeed / 3);
    }
}

void StickmanAnimatorHandler::Refresh() {
    animator = ShownBodyAnimator();
    if (!animator) return;
    // The newly shown body's animator holds its own parameters, so Fire is set before ApplyFire
    // reads it back.
    animator->SetBool("Fire", true);
    ApplyFire();
    ApplyPose();
    UpdateLevel();
}

void StickmanAnimatorHandler::CardPosition() {
    if (!animator) return;
    animator->SetBool("CardIdle", true);
    ApplyPose();
}

void StickmanAnimatorHandler::LeaveCard() {
    if (!animator) return;
    animator->SetBool("CardIdle", false);
    animator->SetTrigger("Joy");  // the any-state transition takes the pose
}

void StickmanAnimatorHandler::Run() {
    if (!animator) return;
    // TowerIdle may stay set, as ApplyPose ranks Run above it.
    animator->SetBool("Run", true);
    ApplyPose();
}

void StickmanAnimatorHandler::Stop() {
    if (!animator) return;
    animator->SetBool("Run", false);
    // The main stickman falls through to the plain Idle. IsMain must be current here, which
    // SetHolder sees to before FitHolder calls this.
    animator->SetBool("TowerIdle", !(stickman && stickman->IsMain()));
    ApplyPose();
}

void StickmanAnimatorHandler::Fire(bool state) {
    if (!animator) return;
    float rate = 0;
    if (state) {
        auto* stats = PlayerStats::Instance();
        // Both rates are seconds per shot: a base of 0.75 over a current 0.5 gives 1.5, and a 0.75
        // s loop then lasts 0.5 s. With firing off or no usable stats the speed is 0 and the loop
        // stands still.
        if (stats && stats->FireRate() > 0) rate = Tuning().FireRate / stats->FireRate();
    }
    animator->SetFloat("FireRate", rate);
    animator->SetBool("Fire", state);
    ApplyFire();
}

void StickmanAnimatorHandler::UpdateLevel() {
    if (!animator || !stickman || !stickman->Data()) return;
    animator->SetFloat("Level", static_cast<float>(stickman->Data()->Age));
}

void StickmanAnimatorHandler::SetFireOffset(float offset) {
    if (animator) animator->Play("Fire", StickmanAnimatorNames::kFireLayer, offset);
}

// FitHolder reads this from the first stickman to start a newly seated one; outside the Fire state
// it is 0.
float StickmanAnimatorHandler::GetFireNormalizedTime() const {
    if (!animator) return 0;
    auto info = animator->GetCurrentAnimatorStateInfo(StickmanAnimatorNames::kFireLayer);
    return info.IsName("Fire") ? info.normalizedTime : 0;
}

void StickmanAnimatorHandler::ApplyPose() {
    // A card pose wins, then running, then standing on a shoulder.
    const char* pose = animator->GetBool("CardIdle")    ? "CardIdle"
                       : animator->GetBool("Run")       ? "Run"
                       : animator->GetBool("TowerIdle") ? "TowerIdle"
                                                        : "Idle";
    animator->CrossFadeInFixedTime(pose, kPoseFade, kPoseLayer);
}

void StickmanAnimatorHandler::ApplyFire() {
    const bool firing = animator->GetBool("Fire");
    const bool inLoop = animator->GetCurrentAnimatorStateInfo(StickmanAnimatorNames::kFireLayer).IsName("Fire");
    // Only on a change: replaying the loop would drop this frame's remaining events.
    if (firing != inLoop) animator->Play(firing ? "Fire" : "Hold", StickmanAnimatorNames::kFireLayer);
}

}  // namespace stackshot
