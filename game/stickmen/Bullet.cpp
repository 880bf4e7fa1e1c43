#include "game/stickmen/Bullet.h"

#include "game/stickmen/ShotStats.h"

#include <span>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/Tuning.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/ParticleManager.h"
#include "game/stickmen/BulletModel.h"
#include "game/combat/IHitRedirect.h"
#include "game/combat/IBulletReceiver.h"
#include "game/combat/IDamageable.h"

namespace stackshot {
namespace {

using ParticleType = ParticleManager::ParticleType;

// The hit effect of each weapon kind. Blades and arrows stick in what they hit:
// their effect is turned like the bullet and follows the target.
struct HitEffect {
    ParticleType type;
    bool sticks;
};
constexpr HitEffect kHitEffects[Weapon::kTypeCount] = {
    {ParticleType::StoneHit, false},    // Stone
    {ParticleType::AxeHit, true},       // Axe
    {ParticleType::SpearHit, true},     // Spear
    {ParticleType::ArrowHit, true},     // Bow
    {ParticleType::ArrowHit, true},     // Crossbow
    {ParticleType::ShurikenHit, true},  // Shuriken
    {ParticleType::BulletHit, false},   // Shotgun
    {ParticleType::BulletHit, false},   // Revolver
    {ParticleType::BulletHit, false},   // Thompson
    {ParticleType::BulletHit, false},   // M16
    {ParticleType::RocketHit, false},   // Javelin
    {ParticleType::LaserHit, false},    // SciFi
};

// A hit object may point the effect elsewhere (a gate at its centre, an
// amphora group at its current amphora); a redirect may lead to another one.
constexpr int kMaxRedirects = 2;

}  // namespace

void Bullet::Awake() {
    receivers.reserve(8);
    bulletReceivers.reserve(4);
    for (BulletModel* m : models)
        if (m) m->Init();
}

void Bullet::SetBulletType(Weapon::Types type) {
    weaponType = type;
    const int index = static_cast<int>(type);
    BulletModel* chosen = index >= 0 && index < Weapon::kTypeCount ? models[index] : nullptr;
    for (BulletModel* m : models) {
        if (!m) continue;
        m->Deactivate();
        // Unused models stay off entirely, so their trails do not start with the bullet.
        if (m != chosen) m->Disappear();
    }
    currentModel = chosen;
    if (currentModel) currentModel->Activate();
}

void Bullet::Activate() {
    gameObject().SetActive(true);
    active = true;
}

void Bullet::Fire(float shotDamage, float additionalJumpPower, engine::Vector3 destination) {
    ShotStats::Fired();
    damage = shotDamage;
    if (!active) Activate();
    transform().SetParent(nullptr, true);
    if (col) col->SetEnabled(true);

    const GameConfig& config = Tuning();
    const engine::Vector3 start = transform().position();
    const bool curved = currentModel && currentModel->CurveShot();
    const float jump = curved ? config.BulletJumpPower + additionalJumpPower : 0.0f;
    path = {start, start + (destination - start) * 0.6f + engine::Vector3::Up() * jump, destination};

    // The flight time follows the straight distance, whatever the arc's height;
    // the speed is above 0 by its rule.
    const float duration = engine::Vector3::Distance(start, destination) / config.BulletSpeed;
    jumpTween.Kill();
    jumpTween = engine::tween::Path(transform(), std::span<const engine::Vector3>(path.data() + 1, 2), duration,
                                    engine::tween::PathType::CatmullRom)
                    .SetEase(engine::tween::Ease::Linear)
                    .SetLookAt(0.001f)
                    .OnComplete([this] { Deactivate(nullptr); });
}

void Bullet::OnTriggerEnter(engine::Collider& other) {
    if (!active) return;  // stopped earlier in this physics step
    engine::GameObject& hit = other.gameObject();
    receivers.clear();
    hit.GetComponents(receivers);
    for (IDamageable* r : receivers) Hit(*r);

    // Things that count bullets themselves take them out of the flight.
    bulletReceivers.clear();
    hit.GetComponents(bulletReceivers);
    for (IBulletReceiver* r : bulletReceivers) {
        r->OnBulletEntered(damage, gameObject());
        if (!gameObject().activeInHierarchy()) return;
    }

    if (hit.CompareTag("Minigame")) {
        DirectDeactivate();
        return;
    }
    // Scenery without receivers does not stop bullets.
    if (!receivers.empty()) Deactivate(&other.transform());
}

void Bullet::Hit(IDamageable& damageable) {
    ShotStats::Hit(typeid(damageable));
    if (HapticManager* haptics = HapticManager::Instance()) haptics->HapticFeedback(HapticType::Light);
    damageable.TakeDamage(damage, transform().position());
}

void Bullet::Deactivate(engine::Transform* hittedTransform) {
    PlayHitParticle(hittedTransform);
    disappearPending = true;
    disappearAt = engine::Time::Now() + Tuning().BulletDisappearDelay;
    Stop();
}

void Bullet::DirectDeactivate() {
    Disappear();
    Stop();
}

// The flight ends: no more motion or hits; the model's trail fades.
void Bullet::Stop() {
    jumpTween.Kill();
    if (currentModel) currentModel->Deactivate();
    if (col) col->SetEnabled(false);
    active = false;
}

void Bullet::Disappear() {
    disappearPending = false;
    gameObject().SetActive(false);
    if (currentModel) currentModel->Disappear();
}

void Bullet::Update() {
    if (disappearPending && engine::Time::Now() >= disappearAt) Disappear();
}

// Whoever switched the bullet off (its own stop, a receiver, a pool), it must
// come back from the pool with no flight, no pending disappearance and no
// live trigger.
void Bullet::OnDisable() {
    jumpTween.Kill();
    disappearPending = false;
    active = false;
    if (col) col->SetEnabled(false);
}

void Bullet::PlayHitParticle(engine::Transform* hittedTransform) {
    engine::Transform* target = hittedTransform;
    bool atPiece = false;
    for (int i = 0; target && !atPiece && i < kMaxRedirects; ++i) {
        IHitRedirect* redirect = target->gameObject().GetComponent<IHitRedirect>();
        if (!redirect) break;
        const IHitRedirect::Target to = redirect->HitEffectTarget();
        if (!to.transform || to.transform == target) break;
        target = to.transform;
        atPiece = to.atPiece;
    }

    const int index = static_cast<int>(weaponType);
    ParticleManager* particles = ParticleManager::scr();
    if (!particles || index < 0 || index >= Weapon::kTypeCount) return;
    const HitEffect& effect = kHitEffects[index];
    const engine::Vector3 here = transform().position();
    if (effect.sticks)
        particles->PlayParticle(effect.type, atPiece ? target->position() : here, transform().rotation(), target);
    else particles->PlayParticle(effect.type, here);
}

}  // namespace stackshot
