#pragma once
// One stickman's shooting, driven by its firing animation: the clip's "Ready"
// moment shows the weapon, its "Fire" moment takes a bullet from the pool and
// launches it at the tower's aim point with the damage of the stickman's age.
// The fire rate reaches the shots as the animation's speed.
#include "engine/scene/Component.h"

namespace stackshot {

class Bullet;
class Stickman;

class StickmanShootHandler : public engine::Component {
public:
    // Firing on, restarting the loop at normalized phase `offset`.
    void StartFire(float offset);
    void Ready();
    void Fire();

    // The extra arc height of a stickman at this place in the tower.
    static float AdditionalJumpPower(int towerIndex);

    void Start() override;

private:
    void Load();
    Stickman* Owner();

    Stickman* stickman = nullptr;
    Bullet* bullet = nullptr;  // loaded at the muzzle for the next shot
};

}  // namespace stackshot
