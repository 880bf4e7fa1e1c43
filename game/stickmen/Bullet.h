#pragma once
// The pooled projectile. Each shot is dressed with the model of its weapon
// kind, launched once along a short three-point curve to its aim point, and
// hurts every damage receiver of a collider its trigger enters. It then plays
// the weapon's hit effect, lets the trail fade and goes back to the pool by
// deactivating itself.
#include <array>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/stickmen/Weapon.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace stackshot {

class BulletModel;
class IBulletReceiver;
class IDamageable;

class Bullet : public engine::Component {
public:
    engine::Collider* col = nullptr;                        // the trigger volume; on while flying
    std::array<BulletModel*, Weapon::kTypeCount> models{};  // by Weapon::Types value
    float damage = 1;

    float Damage() const { return damage; }
    Weapon::Types WeaponType() const { return weaponType; }
    BulletModel* CurrentModel() const { return currentModel; }
    bool Active() const { return active; }
    // The current flight's path: start, middle, destination.
    const std::array<engine::Vector3, 3>& FlightPath() const { return path; }

    void SetBulletType(Weapon::Types type);
    void Fire(float damage, float additionalJumpPower, engine::Vector3 destination);
    void Activate();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Hit(IDamageable& damageable);
    void DirectDeactivate();
    void Deactivate(engine::Transform* hittedTransform);
    void Stop();
    void Disappear();
    void PlayHitParticle(engine::Transform* hittedTransform);

    engine::tween::Tween jumpTween;
    BulletModel* currentModel = nullptr;
    Weapon::Types weaponType = Weapon::Types::Stone;
    bool active = false;

    std::array<engine::Vector3, 3> path{};  // the tween copies the last two as its waypoints
    bool disappearPending = false;
    double disappearAt = 0;
    // Reused on every entry, so a hit allocates nothing.
    std::vector<IDamageable*> receivers;
    std::vector<IBulletReceiver*> bulletReceivers;
};

}  // namespace stackshot
