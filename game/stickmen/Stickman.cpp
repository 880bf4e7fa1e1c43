/*
 * Runs one figure's life on the tower, from joining to dying. Place initialises it, takes a holder
 * from StickmanManager and either seats it at once or sends it running through StickmanAnimations;
 * both ways lead to FitHolder, which sets firing, pose and local position. UpdateHolder repeats
 * the seating with short tweens, and Die takes the figure off the tower and switches it off after
 * the walk. SetHolder sets holder, towerIndex and isMain together, and FitHolder relies on them
 * being current.
 */
#include "game/stickmen/Stickman.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/Tuning.h"
#include "game/core/GameStatus.h"
#include "game/core/StickmanData.h"
#include "game/progression/PlayerStats.h"
#include "game/movement/LeanMovementDirection.h"
#include "game/movement/IRunner.h"
#include "game/stickmen/StickmanAnimations.h"
#include "game/stickmen/StickmanAnimatorHandler.h"
#include "game/stickmen/StickmanBody.h"
#include "game/stickmen/StickmanManager.h"
#include "game/stickmen/StickmanShootHandler.h"

namespace stackshot {
namespace {
using Status = GameStatus::GameStatusType;
// Short enough for a string's own buffer: naming the tween allocates nothing.
constexpr const char* kRootScaleTween = "TowerScale";
}  // namespace

const StickmanData* Stickman::Data() const { return body ? body->Data() : nullptr; }

// Each place up the tower adds one step: a base of 10 and a step of 0.5 give 11 at index 2.
// Without PlayerStats the base is 0.
float Stickman::Range() const {
    auto* stats = PlayerStats::Instance();
    const float base = stats ? stats->FireRange() : 0;
    return base + Tuning().FireRangeStep * static_cast<float>(towerIndex);
}

void Stickman::Init() {
    if (initialized) return;
    animatorHandler = gameObject().GetComponent<StickmanAnimatorHandler>();
    shootHandler = gameObject().GetComponent<StickmanShootHandler>();
    body = gameObject().GetComponentInChildren<StickmanBody>();
    leanMovement = gameObject().GetComponent<LeanMovementDirection>();
    if (leanMovement) {
        IRunner* runner = FindRunner();
        leanMovement->SetSlideMovement(runner ? runner->SlideMovement() : nullptr);
    }
    // initialized is still false, so this only switches the bodies; the handler's Init below finds
    // the animator through the body looked up above.
    UpdateLevel(body && body->Data() ? body->Data()->Age : 1);
    if (animatorHandler) animatorHandler->Init();
    initialized = true;
}

void Stickman::OnEnable() {
    // Only a dead one is switched on again from the pool; a living one switched
    // on with its holder keeps its place.
    if (!isDead) return;
    isDead = false;
    located = false;
    isMain = false;
    holder = nullptr;
    towerIndex = 0;
}

void Stickman::UpdateLevel(int lvl) {
    if (bodies.empty()) return;
    // With three bodies, level 5 shows the third and level 0 the first; a body beyond the twelfth
    // stays hidden.
    const int count = std::min(static_cast<int>(bodies.size()), kAgeCount);
    const int k = engine::Mathf::Clamp(lvl, 1, count);
    for (int i = 0; i < static_cast<int>(bodies.size()); ++i) {
        if (!bodies[i]) continue;
        if (i + 1 == k) bodies[i]->Activate();
        else bodies[i]->Deactivate();
    }
    if (initialized) {
        body = bodies[k - 1];
        if (animatorHandler) animatorHandler->Refresh();
    }
}

void Stickman::SetHolder(engine::Transform* newHolder) {
    holder = newHolder;
    auto* manager = StickmanManager::Instance();
    towerIndex = manager ? manager->IndexOf(*this) : 0;
    isMain = manager && holder == manager->Tower();
    // A tween still heading for the old seat would otherwise keep moving the stickman after the
    // new holder is set.
    KillReseat();
}

void Stickman::KillReseat() {
    moveTween.Kill(false);
    jumpTween.Kill(false);
    rotateTween.Kill(false);
}

void Stickman::UpdateHolder() {
    auto* manager = StickmanManager::Instance();
    if (!manager) return;
    SetHolder(manager->FindHolder(*this));
    if (!holder) return;
    transform().SetParent(holder, true);
    // Only the local height is tweened; FitHolder clears what is left of x and z at the end.
    moveTween = engine::tween::LocalMoveY(transform(), 0, kReseatSeconds).OnComplete([this] { FitHolder(); });
    rotateTween = engine::tween::LocalRotate(transform(), engine::Vector3{}, kReseatSeconds);
}

void Stickman::Place(bool fitDirectly) {
    auto* manager = StickmanManager::Instance();
    if (!manager) return;
    if (IRunner* runner = FindRunner(); runner && runner->Root()) {
        // Several stickmen join in one frame on the first fill: the newest count's
        // scale must win, whatever order the tweens happen to update in.
        engine::tween::KillTweensById(kRootScaleTween);
        engine::tween::Scale(*runner->Root(), manager->CurrentScale(), kRootScaleSeconds).SetId(kRootScaleTween);
    }
    // Returns at once if Awake already did it; FitHolder needs the components it looks up.
    Init();
    SetHolder(manager->FindHolder(*this));
    if (fitDirectly) {
        FitHolder();
    } else if (auto* animations = StickmanAnimations::Instance()) {
        animations->MoveToTower(*this, nullptr);
    }
}

void Stickman::FitHolder() {
    auto* manager = StickmanManager::Instance();
    const Status status = GameStatus::CurrentStatus();
    if ((status == Status::Game || status == Status::MiniGame) && shootHandler && manager && manager->HaveStickman()) {
        auto* first = manager->FirstStickman();
        // Hands StartFire the first stickman's point in its firing loop, or 0 when there is no
        // animator handler to ask.
        const float phase = first && first->AnimatorHandler() ? first->AnimatorHandler()->GetFireNormalizedTime() : 0;
        shootHandler->StartFire(phase);
    }
    if (animatorHandler) animatorHandler->UpdateLevel();
    // The stickman held by the tower itself does not lean, and runs while a game is on; the others
    // lean and stand.
    if (isMain) {
        if (leanMovement) leanMovement->SetEnabled(false);
        if (status == Status::Game && animatorHandler) animatorHandler->Run();
    } else {
        if (leanMovement) leanMovement->SetEnabled(true);
        if (animatorHandler) animatorHandler->Stop();
    }
    if (holder) {
        transform().SetParent(holder, true);
        transform().SetLocalPosition({});
        transform().SetLocalRotation(engine::Quaternion::Identity());
    }
    located = true;
}

void Stickman::Die() {
    transform().SetParent(nullptr, true);
    // A re-seat still running would otherwise pull the dead stickman back onto the tower.
    KillReseat();
    if (animatorHandler) animatorHandler->Fire(false);
    if (auto* manager = StickmanManager::Instance()) manager->Remove(*this);
    // Set before the walk-off, as a run to the tower still in progress checks it after each frame
    // and gives up. OnEnable also needs it to reset a reused stickman.
    isDead = true;
    // holder is left as it was, because GoBack reads its height to decide on the jump.
    auto* animations = StickmanAnimations::Instance();
    if (animations)
        // Its tweens die with it: the callback never finds it gone.
        animations->GoBack(*this, [self = this] { self->gameObject().SetActive(false); });
    else gameObject().SetActive(false);
}

void Stickman::FixScale() {
    if (auto* manager = StickmanManager::Instance()) transform().SetLocalScale(manager->CurrentScale());
}

}  // namespace stackshot
