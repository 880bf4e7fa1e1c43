#pragma once
// A health counter for shootable things. Each hit takes the damage off, rounds
// the health to digitLimit decimals (halves to even) and tells the listeners;
// at 0 the object dies, once. It can show the health as a number, as a bar
// whose back part trails the front, and pop the object's scale on each hit.
#include "engine/base/ListenerList.h"
#include "engine/scene/Component.h"
#include "game/combat/IDamageable.h"
#include "game/behaviours/KeyframeCurve.h"

namespace engine {
class Image;
class TextMesh;
class Transform;
}  // namespace engine

namespace stackshot {

class HealthScript : public engine::Component, public IDamageable {
public:
    // (health, damage, percent) after each hit.
    engine::ListenerList<float, float, float> OnDamaged;
    engine::ListenerList<> OnDead;

    float _health = 0;  // becomes the start health on the first frame
    int digitLimit = 3;
    bool _useText = false;
    engine::TextMesh* textMesh = nullptr;
    bool _useFill = false;
    engine::Image* _frontFill = nullptr;  // jumps to the new fraction
    engine::Image* _backFill = nullptr;   // trails it
    float _fillSpeed = 0;
    bool _popupOnDamage = false;
    KeyframeCurve _popupCurve;  // scale factor over time

    float Health() const { return _health; }
    // Sets the health and the start health; the percent stays as the last hit left it.
    void SetHealth(float value);
    float StartHealth() const { return _startHealth; }
    void SetStartHealth(float value);
    float Percent() const { return _percent; }
    bool IsDead() const { return _isDead; }
    bool Animating() const { return _animating; }

    void TakeDamage(float damage, engine::Vector3 hitpoint) override;
    void Die();

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void UpdateUI();
    // The pop: the scale follows start scale x curve(t), one step per frame.
    void Animate();
    void AnimateStep();

    bool _isDead = false;
    bool _animating = false;
    float _startHealth = 0;
    float _percent = 1;
    engine::Transform* tr = nullptr;

    float popupTime = 0;
    engine::Vector3 popupStartScale{1, 1, 1};
    long popupFrame = -1;  // the frame whose step has been taken
};

}  // namespace stackshot
