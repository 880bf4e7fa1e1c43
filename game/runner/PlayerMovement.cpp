/*
 * Turns finger movement into the run's motion, one step per frame while the event stream lets it
 * through. Start sets the speed and opens the stream, whose filters decide whether Step runs. Step
 * advances the object, books the finger's sideways shift as translation still owed, pays off part
 * of it, then calls Tilt, which reads the same screenDelta. The owed translation and the tilt
 * velocity carry over between frames.
 */
#include "game/runner/PlayerMovement.h"

#include <cmath>

#include "engine/input/Touch.h"
#include "engine/math/Mathf.h"
#include "engine/rx/Rx.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/core/EventManager.h"
#include "game/core/Tuning.h"
#include "game/runner/Player.h"

namespace stackshot {

void PlayerMovement::ResetSpeed() { currentSpeed = Tuning().ForwardSpeed; }

void PlayerMovement::Start() {
    ResetSpeed();
    StartMoveStream();
    // The finish speeds this controller up by a fixed step, not to the finish speed.
    EventManager::Instance()->SubscribeEvent(GameEventType::ReachedFinish,
                                             [this] { currentSpeed = Tuning().ForwardSpeed + 1.2f; });
}

void PlayerMovement::StartMoveStream() {
    // Dropping the earlier stream first keeps a second call from stepping twice a frame.
    moveDisposable.Dispose();
    auto* bus = EventManager::Instance();
    moveDisposable = engine::rx::EveryUpdate()
                         .SkipUntil(bus->GetEvent(GameEventType::GameStart))
                         .TakeUntil(bus->GetEvent(GameEventType::GameEnd))
                         .TakeUntilDisable(*this)
                         .Where([this](long) {
                             // No player counts as not hit. A blocked frame skips Step whole, so
                             // the owed translation waits until the stream passes again.
                             const Player* player = Player::Instance();
                             return !(player && player->IsObstacleHit()) && moveEnable;
                         })
                         .Subscribe([this](long) { Step(); });
}

void PlayerMovement::Step() {
    const GameConfig& config = Tuning();
    if (!root || !model) return;
    const float dt = engine::Time::DeltaTime();
    const float limit = config.ClampedXValue;

    transform().Translate(engine::Vector3::Forward() * currentSpeed * dt);

    currentPosition = root->localPosition();
    screenDelta = engine::Touch::GetScreenDelta(use.GetFingers());
    // Compared as a squared length: a movement shorter than 0.00001 is ignored, and the root only
    // goes on paying what is owed.
    if (screenDelta.SqrMagnitude() >= 1e-10f) {
        position = currentPosition;
        position.x = engine::Mathf::Clamp(position.x + screenDelta.x * config.Sensitivity * dt, -limit, limit);
        root->SetLocalPosition(position);
    }
    // The root was moved only to measure the clamped shift; the final placement starts again from
    // currentPosition.
    remainingTranslation += root->localPosition() - currentPosition;

    // Each frame the root covers the fraction t of the translation still owed.
    dampening = config.HorizontalMovementDampening * config.HorizontalTranslateSpeed;
    // Clamped so a long frame cannot overshoot. With t at 0.25 and 0.4 owed, the root moves 0.1
    // and 0.3 stays owed.
    const float t = engine::Mathf::Clamp01(dampening * dt);
    newRemainingTranslation = remainingTranslation * (1 - t);
    const float x = currentPosition.x + remainingTranslation.x - newRemainingTranslation.x;
    root->SetLocalPosition({engine::Mathf::Clamp(x, -limit, limit), currentPosition.y, currentPosition.z});
    remainingTranslation = newRemainingTranslation;

    Tilt();
}

void PlayerMovement::Tilt() {
    const GameConfig& config = Tuning();
    // The clamp comes before the multiplier; a finger moving right tilts toward negative angles.
    const float target =
        engine::Mathf::Clamp(-screenDelta.x, -config.ClampedTiltAngle, config.ClampedTiltAngle) * config.TiltMultiplier;
    const engine::Vector3 euler = model->localEulerAngles();
    const float current = euler.z;
    // Takes the short way round: from 350 to 10 is +20, so the damping heads for 370 instead of
    // turning back through 340 degrees.
    const float delta = engine::Mathf::DeltaAngle(current, target);
    const float z =
        engine::Mathf::SmoothDamp(current, current + delta, tiltVelocity, config.TiltDuration, engine::Time::DeltaTime());
    model->SetLocalEulerAngles({euler.x, euler.y, z});
}

}  // namespace stackshot
