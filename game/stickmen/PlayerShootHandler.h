#pragma once
// A timer-driven shooter with one muzzle and a spread of one, two or three
// bullets. It only places pooled bullets at its muzzle, turned by the spread;
// launching them is left to whatever the scene sets up. The tower's own
// shooting does not depend on it.
#include "engine/scene/Component.h"
#include "game/core/MonoSingleton.h"
#include "game/stickmen/ShootType.h"

namespace engine {
class Transform;
}

namespace stackshot {

class PlayerShootHandler : public MonoSingleton<PlayerShootHandler> {
public:
    ShootType shootType = ShootType::Single;
    engine::Transform* firePoint = nullptr;  // null: the handler's own transform
    float baseFireRate = 2;                  // kept for the editor's sake
    float increaseRate = 0.1f;               // kept for the editor's sake
    float decreaseRate = 0.1f;               // kept for the editor's sake

    bool ShootEnabled() const { return shootEnable; }
    float Timer() const { return timer; }

    void ChangeShootingType(ShootType type) { shootType = type; }

    void Start() override;
    void Update() override;

private:
    void StartFire() { shootEnable = true; }
    void StopShooting() { shootEnable = false; }
    void Fire();
    void SingleShoot();
    void DoubleShoot();
    void TripleShoot();
    void Place(float yaw);

    float currentFireRate = 0;  // the interval of the next reload
    float nextFireTime = 0;
    float timer = 0;  // seconds to the next volley
    bool shootEnable = false;
};

}  // namespace stackshot
