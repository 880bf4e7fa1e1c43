/*
 * Turns the firing clip's moments into shots. StartFire switches the animation on; Ready then
 * shows the weapon, and Fire loads a bullet if none is held, launches it and hides the weapon. The
 * stickman's current body supplies the weapon and damage, so a body switch takes effect at the
 * next shot.
 */
#include "game/stickmen/StickmanShootHandler.h"

#include "engine/scene/GameObject.h"
#include "game/core/Tuning.h"
#include "game/core/StickmanData.h"
#include "game/progression/PlayerStats.h"
#include "game/stickmen/Bullet.h"
#include "game/stickmen/Stickman.h"
#include "game/stickmen/StickmanAnimatorHandler.h"
#include "game/stickmen/StickmanBody.h"
#include "game/stickmen/TargetPredictor.h"
#include "game/stickmen/Weapon.h"
#include "game/pool/PoolManager.h"

namespace stackshot {
namespace {

Weapon* WeaponOf(const Stickman& s) { return s.Body() ? s.Body()->Weapon() : nullptr; }

}  // namespace

void StickmanShootHandler::Start() { stickman = gameObject().GetComponent<Stickman>(); }

// Animation events may arrive before the first frame of a stickman made this frame.
Stickman* StickmanShootHandler::Owner() {
    if (!stickman) stickman = gameObject().GetComponent<Stickman>();
    return stickman;
}

float StickmanShootHandler::AdditionalJumpPower(int towerIndex) {
    // With an increase of 0.5, place 3 adds 1.5 and the base place adds nothing.
    return Tuning().BulletJumpPowerIncrease * static_cast<float>(towerIndex);
}

void StickmanShootHandler::StartFire(float offset) {
    Stickman* s = Owner();
    if (!s || !s->AnimatorHandler()) return;
    s->AnimatorHandler()->Fire(true);
    s->AnimatorHandler()->SetFireOffset(offset);
}

void StickmanShootHandler::Ready() {
    if (Stickman* s = Owner())
        if (Weapon* weapon = WeaponOf(*s)) weapon->Show();
}

void StickmanShootHandler::Fire() {
    Stickman* s = Owner();
    if (!s) return;
    // Load may leave bullet null, without a weapon or pool for instance; the shot is then skipped,
    // but the weapon is still hidden.
    if (!bullet) Load();
    // Again, so the loop's speed follows the fire rate of now from the next loop on.
    if (s->AnimatorHandler()) s->AnimatorHandler()->Fire(true);
    if (bullet) {
        bullet->transform().SetLocalPosition({});
        const StickmanData* data = s->Body() ? s->Body()->Data() : nullptr;
        const TargetPredictor* predictor = TargetPredictor::Instance();
        // Without a predictor the shot goes straight ahead by the stickman's range, at the
        // bullet's own height.
        const engine::Vector3 destination = predictor
                                                ? predictor->GetTargetPoint(s->Range())
                                                : bullet->transform().position() + engine::Vector3::Forward() * s->Range();
        const float ageDamage = data ? data->Damage : 1.0f;
        const PlayerStats* stats = PlayerStats::Instance();
        bullet->Fire(stats ? stats->BulletDamage(ageDamage) : ageDamage, AdditionalJumpPower(s->TowerIndex()), destination);
        // Letting go of the launched bullet makes the next Fire take another from the pool.
        bullet = nullptr;
    }
    if (Weapon* weapon = WeaponOf(*s)) weapon->Hide();
}

void StickmanShootHandler::Load() {
    // Uses the cached stickman unchecked, so Owner() must have succeeded first, as it has in Fire.
    Weapon* weapon = WeaponOf(*stickman);
    PoolManager* pools = PoolManager::Instance();
    if (!weapon || !pools) return;
    engine::Transform& muzzle = weapon->FirePoint();
    bullet = pools->GetFromPool<Bullet>("Bullet", muzzle.position(), engine::Quaternion::Identity(), false);
    if (!bullet) return;
    bullet->SetBulletType(weapon->Type());
    bullet->transform().SetParent(&muzzle, true);
}

}  // namespace stackshot
