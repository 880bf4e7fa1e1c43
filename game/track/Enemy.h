#pragma once
// An enemy figure on the track. It counts bullets by itself, one point each
// whatever their damage; at 0 it falls, releases the money it stands on and
// goes away 2 s later. Health is kept within 0..100.
#include "engine/scene/Component.h"
#include "game/combat/IBulletReceiver.h"
#include "game/core/Countdown.h"

namespace engine {
class Animator;
class TextMesh;
class Transform;
}  // namespace engine

namespace stackshot {

class Enemy : public engine::Component, public IBulletReceiver {
public:
    static constexpr int MaxHealth = 100;
    static constexpr float RemoveDelay = 2;

    int enemyHealth = 0;
    engine::TextMesh* healthText = nullptr;  // its parent object is the health display
    engine::Transform* money = nullptr;      // a money pickup under the enemy, inactive until it dies
    engine::Animator* animator = nullptr;    // triggers "Hit" and "Die"

    void OnEnable() override;
    void OnDisable() override { removal.Stop(); }  // switched off first: it stays when on again
    void Update() override;
    // A dead enemy's collider is off, so bullets pass through; one that still
    // arrives (in the same physics step) is left alone.
    void OnBulletEntered(float damage, engine::GameObject& bullet) override;

private:
    void Damage(int damage);
    void CheckDeath();
    void ShowHealth();

    // When a dead enemy goes. Checked in Update, a phase before the runtime's
    // timers: nothing between the two looks at a dead enemy, so it goes in the
    // frame a timer would have taken it in.
    Countdown removal;
};

}  // namespace stackshot
