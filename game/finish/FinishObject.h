#pragma once
// One hexagon of the finish field. It shows its hit points and loses the whole
// part of every bullet's damage; at 0 it blows up, drops the money hidden in it
// onto the ground and tells the FinishManager which row was reached. While it
// stands, touching it wins the run (its object is tagged "FinishObject").
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/combat/IDamageable.h"

namespace engine {
class Collider;
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine

namespace stackshot {

class Money;

class FinishObject : public engine::Component, public IDamageable {
public:
    static constexpr int kShortLabelAbove = 10000;  // above this the label counts thousands
    static constexpr float kPunch = 0.25f;
    static constexpr float kPunchDuration = 0.25f;
    static constexpr float kMoneyJumpPower = 3;
    static constexpr float kMoneyJumpDuration = 0.35f;

    int objHealth = 5;
    engine::Transform* modelRoot = nullptr;  // punched on every hit
    Money* money = nullptr;                  // the pickup inside
    engine::TextMesh* healthText = nullptr;
    engine::GameObject* hexagonModel = nullptr;  // carries the renderer
    engine::Collider* baseCollider = nullptr;
    bool isgreen = false;

    // The colour: GameConfig's green or blue hexagon material.
    void Awake() override;
    // The money cannot be collected through the hexagon; the label; the rest size.
    void Start() override;
    // Only whole damage counts (2.7 takes 2). A destroyed hexagon ignores hits.
    void TakeDamage(float damage, engine::Vector3 hitpoint) override;

private:
    void SetText();
    void DamageIndicator();
    void BlowUpObject();
    void SetMoneyToGround();

    engine::tween::Tween punchTween;
    float defaultSize = 1;
};

}  // namespace stackshot
