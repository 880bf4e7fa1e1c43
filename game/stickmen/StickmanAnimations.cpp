/*
 * Moves stickmen between card, tower and exit, with tweens for the fixed motions and a
 * frame-by-frame sequence where the target itself moves. GoBack lines up an optional jump, a turn
 * and a run-off by delays. MoveToTower starts MoveToTowerRoutine, which follows the tower base,
 * then arcs onto the holder and lets FitHolder finish the seating.
 */
#include "game/stickmen/StickmanAnimations.h"

#include <utility>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Sequences.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/Tuning.h"
#include "game/movement/IRunner.h"
#include "game/stickmen/Stickman.h"
#include "game/stickmen/StickmanAnimatorHandler.h"
#include "game/stickmen/StickmanManager.h"
#include "game/behaviours/CurveManager.h"

namespace stackshot {
namespace {
using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

constexpr float kDropJumpHeight = 2;
constexpr float kDropSide = 2;
constexpr float kDropSeconds = 0.5f;
constexpr float kTurnSeconds = 0.5f;
constexpr float kRunOffDistance = 10;
constexpr float kRunOffSeconds = 1;

void Call(const StickmanAnimations::Callback& fn) {
    if (fn) fn();
}

Vector3 TowerScale() {
    auto* manager = StickmanManager::Instance();
    return manager ? manager->CurrentScale() : Vector3{1, 1, 1};
}

}  // namespace

void StickmanAnimations::ScaleFromZero(Stickman& stickman, Callback onComplete) {
    stickman.transform().SetLocalScale({});
    engine::tween::Scale(stickman.transform(), TowerScale(), kScaleFromZeroSeconds).OnComplete(std::move(onComplete));
}

void StickmanAnimations::FixScale(Stickman& stickman, Callback onComplete) {
    stickman.transform().SetParent(nullptr, true);
    if (auto* handler = stickman.AnimatorHandler()) handler->LeaveCard();
    // The tween dies with the stickman, so its callback needs no liveness check; the
    // callback the caller gave waits on the stickman (a lambda holding both would
    // not fit a std::function's own buffer).
    stickman.afterFixScale = std::move(onComplete);
    engine::tween::Scale(stickman.transform(), TowerScale(), kFixScaleSeconds).OnComplete([self = &stickman] {
        if (self->AnimatorHandler()) self->AnimatorHandler()->Run();
        // The field is emptied before the call, so the callback may start another FixScale without
        // its new callback being wiped.
        const auto fn = std::move(self->afterFixScale);
        self->afterFixScale = nullptr;
        Call(fn);
    });
}

void StickmanAnimations::GoBack(Stickman& stickman, Callback onComplete) {
    if (auto* handler = stickman.AnimatorHandler()) {
        handler->Run();
        handler->Fire(false);
    }
    IRunner* runner = FindRunner();
    // Read once: the run-off heads for a fixed point 10 units behind where the runner is now, even
    // if the runner moves on.
    const Vector3 p = runner ? runner->RunnerPosition() : stickman.transform().position();
    float delay = 0;
    auto& t = stickman.transform();
    // A holder above height 0 means the stickman must hop down first; otherwise it runs straight
    // off.
    if (stickman.Holder() && stickman.Holder()->position().y > 0) {
        const Vector3 q = runner && runner->Root() ? runner->Root()->position() : p;
        // The drop goes outwards: a root at x 1.5 gives +2, one at -1.5 or 0 gives -2.
        const float side = q.x > 0 ? kDropSide : -kDropSide;
        engine::tween::Jump(t, q + Vector3::Right() * side - Vector3::Forward() * kBehindBase, kDropJumpHeight, 1,
                            kDropSeconds);
        delay = kDropSeconds;
    }
    // After a jump the turn spans 0.5 to 1 s and the run 0.5 to 1.5 s, so the run ends last and
    // carries the callback.
    engine::tween::Rotate(t, {0, 180, 0}, kTurnSeconds).SetDelay(delay);
    engine::tween::Move(t, p - Vector3::Forward() * kRunOffDistance, kRunOffSeconds)
        .SetEase(engine::tween::Ease::Linear)
        .SetDelay(delay)
        .OnComplete(std::move(onComplete));
}

void StickmanAnimations::MoveToTower(Stickman& stickman, Callback onComplete) {
    if (auto* handler = stickman.AnimatorHandler()) handler->Run();
    engine::seq::StartSequence(*this, MoveToTowerRoutine(engine::Ref<Stickman>(&stickman), std::move(onComplete)));
}

// Ends without calling onComplete if the tower is missing or the stickman dies or goes away on the
// run, so the callback means that FitHolder has run.
engine::seq::Sequence StickmanAnimations::MoveToTowerRoutine(engine::Ref<Stickman> stickman, Callback onComplete) {
    const GameConfig& config = Tuning();
    auto* manager = StickmanManager::Instance();
    if (!manager || !manager->Tower()) co_return;
    // 0 sends the main stickman straight to the tower's position and takes the lift out of its
    // arc; the others aim 2 units behind and jump.
    const float d = stickman->IsMain() ? 0.0f : 1.0f;

    // Run in behind the moving base, turning upright by half-way.
    float e = 0;
    float w = config.StickmanLocateDuration;
    Vector3 s = stickman->transform().position();
    const Quaternion r = stickman->transform().rotation();
    // The target is read again each frame because the base moves, while s stays fixed. At a
    // quarter of the duration the position blend is 0.25 and the turn 0.5. A duration of 0 skips
    // the loop, so nothing divides by it.
    while (e < w) {
        const Vector3 g = manager->Tower()->position() - Vector3::Forward() * kBehindBase * d;
        stickman->transform().SetPosition(s + (g - s) * Mathf::Clamp01(e / w));
        stickman->transform().SetRotation(Quaternion::Lerp(r, Quaternion::Identity(), Mathf::Clamp01(e / (0.5f * w))));
        e += engine::Time::DeltaTime();
        co_await engine::seq::NextFrame();
        // A stickman that died or went away meanwhile is no longer ours to move.
        if (!stickman || stickman->IsDead()) co_return;
    }

    // Jump onto the holder, following it (and any new holder) every frame.
    e = 0;
    w = config.StickmanJumpDuration;
    s = stickman->transform().position();
    while (e < w) {
        // A lost holder ends the jump early; FitHolder then skips the reparenting but still
        // updates pose and firing.
        if (!stickman->Holder()) break;
        const Vector3 h = stickman->Holder()->position();
        const Vector3 c = stickman->transform().position();
        const Vector3 control = c + (h - c) * 0.5f + Vector3::Up() * config.StickmanJumpPower * d;
        stickman->transform().SetPosition(CurveManager::Curve(s, control, h, e / w));
        e += engine::Time::DeltaTime();
        co_await engine::seq::NextFrame();
        if (!stickman || stickman->IsDead()) co_return;
    }
    // Inside the loop e / w stays below 1, so this closes the last gap to the seat.
    stickman->FitHolder();
    Call(onComplete);
}

}  // namespace stackshot
