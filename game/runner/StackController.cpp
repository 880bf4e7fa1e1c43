/*
 * Runs a chain of pieces in front of a model and another behind it, both holding the model as
 * element 0. Initialize must fill that element before anything can join; the start event then
 * opens the finger, movement and feed streams. The finger is read per frame but used in the fixed
 * steps, where each piece closes in on the one before it. Joining a chain starts a wave, which
 * Update steps from the last piece toward the model.
 */
#include "game/runner/StackController.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"
#include "engine/input/Touch.h"
#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/rx/Rx.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/Needed.h"
#include "game/core/EventManager.h"
#include "game/feedback/HapticManager.h"
#include "game/pool/PoolManager.h"

namespace stackshot {
namespace {
using engine::Transform;
using engine::Vector3;

constexpr float kReferenceWidth = 720;  // finger movement is measured on this screen width
constexpr float kModelFollow = 7.5f;    // per second, toward the target position
constexpr float kPieceFollow = 14;      // per second, toward the piece in front

engine::GameObject* TakePiece() {
    PoolManager* pools = Needed<PoolManager>("StackController", "PoolManager");
    if (!pools) return nullptr;
    return pools->GetFromPool(StackController::kPoolName, Vector3::Zero(), engine::Quaternion{});
}
}  // namespace

void StackController::Initialize() {
    // The flag goes up before the work, so a later call does nothing, even after the early return
    // for a missing model.
    if (initialized) return;
    initialized = true;
    if (EventManager* bus = EventManager::Instance())
        bus->SubscribeEvent(GameEventType::GameStart, [this] { LevelStart(); });
    frontStack.reserve(64);
    backStack.reserve(64);
    scalePunches.reserve(64);
    waves.reserve(16);
    if (playerModel) {
        frontStack.push_back(playerModel);
        backStack.push_back(playerModel);
        targetPosition = playerModel->localPosition();
    } else {
        engine::Log::Error("StackController: playerModel is not set");
        return;
    }
    // A count of 2.2 gives 3 pieces, which with a backStackOffset of 1 rest at z -1, -2 and -3
    // from the model.
    const int count = static_cast<int>(std::ceil(startStackCount));
    for (int i = 0; i < count; ++i)
        if (engine::GameObject* piece = TakePiece()) CollectBackStack(piece->transform());
}

void StackController::LevelStart() {
    if (!IsActiveAndEnabled()) return;
    // A repeated start replaces the streams instead of doubling them. The feed needs its own
    // Dispose because DisableControls leaves it running.
    DisableControls();
    feed.Dispose();
    touchDisposable = engine::rx::EveryUpdate().TakeUntilDisable(*this).Subscribe([this](long) { ReadFinger(); });
    forwardMovement = engine::rx::EveryFixedUpdate().TakeUntilDisable(*this).Subscribe([this](long) { MoveForward(); });
    horizontalMovement = engine::rx::EveryFixedUpdate().TakeUntilDisable(*this).Subscribe([this](long) { MoveSideways(); });
    feed = engine::rx::Interval(kFeedPeriod).TakeUntilDisable(*this).Subscribe([this](long) { FeedPiece(); });
}

void StackController::DisableControls() {
    touchDisposable.Dispose();
    forwardMovement.Dispose();
    horizontalMovement.Dispose();
    // Otherwise a fixed step after the next start could steer by the old finger movement before a
    // new reading.
    screenDelta = {};
}

void StackController::OnDisable() {
    // Waves are timed steps of this object: they end with it.
    waves.clear();
}

void StackController::ReadFinger() {
    const float width = static_cast<float>(engine::Screen::width());
    // On a 1440 wide screen the scale is 0.5, so a delta of 100 counts as 50. The fallback avoids
    // dividing by a zero width.
    const float scale = width > 0 ? kReferenceWidth / width : 1;
    screenDelta = engine::Touch::GetScreenDelta(filter.GetFingers()) * scale;
}

// A distance per fixed step, not per second: a speed of 10 moves 1 unit a step, so the fixed rate
// sets the real pace.
void StackController::MoveForward() { transform().Translate({0, 0, forwardSpeed / 10}); }

void StackController::MoveSideways() {
    if (frontStack.empty()) return;
    const float dt = engine::Time::FixedDeltaTime();
    const float a = screenDelta.x * sensitivity / 10;
    targetPosition.x = engine::Mathf::Clamp(targetPosition.x + a / 100, minXPos, maxXPos);
    Transform& lead = *frontStack[0];
    lead.SetLocalPosition(Vector3::Lerp(lead.localPosition(), targetPosition, std::min(dt * kModelFollow, 1.0f)));
    for (std::vector<Transform*>* chain : {&frontStack, &backStack}) {
        // Starts at 1 because the model leads. At a dt of 0.02, pieces 1 to 9 get weight 0.30 and
        // 10 to 19 get 0.32. Only x follows; z keeps the spacing set in Collect.
        for (size_t i = 1; i < chain->size(); ++i) {
            // Every ten pieces down the chain follow a little faster.
            const float weight = engine::Mathf::Clamp01((kPieceFollow + std::pow(2.0f, static_cast<float>(i / 10))) * dt);
            Vector3 p = (*chain)[i]->localPosition();
            p.x = engine::Mathf::Lerp(p.x, (*chain)[i - 1]->localPosition().x, weight);
            (*chain)[i]->SetLocalPosition(p);
        }
    }
}

void StackController::FeedPiece() {
    if (engine::GameObject* piece = TakePiece()) CollectBackStack(piece->transform());
}

void StackController::Collect(std::vector<Transform*>& chain, Transform& stack, float& offset, float step) {
    if (chain.empty()) return;  // no model to line up on
    if (HapticManager* haptics = HapticManager::Instance()) haptics->HapticFeedback(HapticType::Light);
    chain.push_back(&stack);
    stack.SetParent(&transform(), true);
    // Advanced before use, so the first piece lands one step from the model, not on it.
    offset += step;
    stack.SetLocalPosition(chain[0]->localPosition() + Vector3{0, 0, offset});
    StartWave(chain);
}

// With killRemaining the pieces further down the chain go too. Cutting a back chain of 5 at the
// third, with a spacing of 1, takes the offset from -5 to -2, where the second piece sits. Pieces
// are only unparented here, not destroyed.
void StackController::Remove(std::vector<Transform*>& chain, Transform& removed, bool killRemaining, float& offset,
                             float step) {
    const auto found = std::find(chain.begin(), chain.end(), &removed);
    // The model leads both chains and rides with the controller: it never leaves.
    if (found == chain.end() || found == chain.begin()) return;
    const auto last = killRemaining ? chain.end() : found + 1;
    for (auto it = found; it != last; ++it) {
        (*it)->SetParent(nullptr, true);
        offset -= step;
    }
    chain.erase(found, last);
}

void StackController::StartWave(std::vector<Transform*>& chain) {
    if (chain.size() < 2) return;
    // Starts at the chain's end. With a single piece, next falls to 0 in the first step, so the
    // wave is never stored.
    Wave wave{&chain, static_cast<int>(chain.size()) - 1, 0};
    // The first step is at once, and only this wave's: the others keep their pace.
    if (!StepWave(wave, 0)) waves.push_back(wave);
}

void StackController::StepWaves() {
    const float dt = engine::Time::DeltaTime();
    for (size_t w = 0; w < waves.size();) {
        // Erasing moves the next wave into slot w, so the index stays put.
        if (StepWave(waves[w], dt)) waves.erase(waves.begin() + static_cast<std::ptrdiff_t>(w));
        else ++w;
    }
}

// Punches at most one piece a call, however long dt is. Four pieces at the default 0.05 s are
// punched in the order 4, 3, 2, 1 over about 0.15 s; ending below 1 spares the model.
bool StackController::StepWave(Wave& wave, float dt) {
    if (wave.untilNext > 0) wave.untilNext -= dt;
    if (wave.untilNext <= 0) {
        // The chain may have lost pieces since the wave began.
        if (wave.next < static_cast<int>(wave.chain->size())) PunchPiece(*(*wave.chain)[wave.next]);
        --wave.next;
        wave.untilNext = waveFrequency;
    }
    return wave.next < 1;
}

void StackController::PunchPiece(Transform& piece) {
    std::erase_if(scalePunches, [](const Punch& p) { return !p.tween.IsActive(); });
    const auto running =
        std::find_if(scalePunches.begin(), scalePunches.end(), [&piece](const Punch& p) { return p.target == &piece; });
    if (running != scalePunches.end()) {
        // Copied out because erase destroys the entry that holds the handle.
        engine::tween::Tween tween = running->tween;
        scalePunches.erase(running);
        tween.Kill(true);  // back at its rest scale before the next punch reads it
    }
    scalePunches.push_back(
        {&piece,
         engine::tween::PunchScale(piece, piece.localScale() * wavePunchScale, 0.2f, 4, 1).SetTarget(piece.gameObject())});
}

}  // namespace stackshot
