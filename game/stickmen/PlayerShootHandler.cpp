/*
 * Counts down an interval while shooting is enabled and, when it runs out, places one to three
 * pooled bullets at the muzzle. Start hooks the game events that switch shootEnable: game start
 * and minigame exit turn it on, minigame entry and game end turn it off. Update drives Fire, which
 * picks a pattern built from calls to Place.
 */
#include "game/stickmen/PlayerShootHandler.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/EventManager.h"
#include "game/core/Tuning.h"
#include "game/progression/PlayerStats.h"
#include "game/pool/PoolManager.h"

namespace stackshot {
namespace {

float CurrentFireRate() {
    const PlayerStats* stats = PlayerStats::Instance();
    return stats ? stats->FireRate() : PlayerStats::MaxFireRate;
}

float SpreadYaw() { return static_cast<float>(Tuning().BulletRotation); }

}  // namespace

void PlayerShootHandler::Start() {
    currentFireRate = CurrentFireRate();
    timer = currentFireRate;
    nextFireTime = 0;
    if (EventManager* bus = EventManager::Instance()) {
        bus->SubscribeEvent(GameEventType::GameStart, [this] { StartFire(); });
        bus->SubscribeEvent(GameEventType::MinigameEnter, [this] { StopShooting(); });
        bus->SubscribeEvent(GameEventType::MinigameExit, [this] { StartFire(); });
        bus->SubscribeEvent(GameEventType::GameEnd, [this] { StopShooting(); });
    }
}

// The timer is not reset when shooting pauses: it carries on where it stopped.
void PlayerShootHandler::Update() {
    if (!shootEnable) return;
    timer -= engine::Time::DeltaTime();
    // One frame fires at most one volley and the overshoot is dropped: with 0.01 s left, a 0.03 s
    // frame gives -0.02 and the timer restarts at the full interval.
    if (timer <= 0) {
        timer = currentFireRate;
        Fire();
    }
    currentFireRate = CurrentFireRate();  // a new rate counts from the next reload
}

void PlayerShootHandler::Fire() {
    switch (shootType) {
        case ShootType::Single: SingleShoot(); break;
        case ShootType::Double: DoubleShoot(); break;
        case ShootType::Triple: TripleShoot(); break;
    }
}

void PlayerShootHandler::SingleShoot() { Place(0); }

void PlayerShootHandler::DoubleShoot() {
    const float yaw = SpreadYaw();
    // A yaw of 10 gives 350 and 10, one bullet to each side of straight ahead.
    Place(360 - yaw);
    Place(yaw);
}

void PlayerShootHandler::TripleShoot() {
    Place(0);
    DoubleShoot();
}

// Takes only the position from the muzzle; the rotation is built from the yaw alone, so the
// muzzle's own turn does not enter it.
void PlayerShootHandler::Place(float yaw) {
    PoolManager* pools = PoolManager::Instance();
    if (!pools) return;
    const engine::Transform& muzzle = firePoint ? *firePoint : transform();
    pools->GetFromPool("Bullet", muzzle.position(), engine::Quaternion::Euler(0, yaw, 0));
}

}  // namespace stackshot
