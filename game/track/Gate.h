#pragma once
// A stat gate across the track. Running through it applies its value to its
// stat once and switches off the gates next to it, so only one of a pair
// counts. Bullets first break the planks in front of it (which block the
// pass while any stand), then knock the brick wall down (which does not),
// and only then change the value, by a fixed step or by their damage. The
// gate is green while its value is zero or more, red below.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/combat/IHitRedirect.h"
#include "game/track/GateType.h"
#include "game/combat/IDamageable.h"

namespace engine {
class Collider;
class GameObject;
class MeshRenderer;
class Rigidbody;
class TextMesh;
}  // namespace engine

namespace stackshot {

class Gate : public engine::Component, public IDamageable, public IHitRedirect {
public:
    using GateType = stackshot::GateType;

    static constexpr float NeighbourRadius = 10;  // gates this close to a passed one switch off
    static constexpr float PunchDuration = 0.25f;
    static constexpr float SinkDelay = 0.35f;  // after the pass punch, before the gate sinks
    static constexpr float SinkDepth = 10;
    static constexpr float SinkDuration = 0.5f;

    GateType gateType = GateType::FireRange;
    float currentValue = 1;         // applied when passed; shown on the gate
    bool increaseByDamage = false;  // a value hit adds the bullet's damage instead of increaseRate
    int increaseRate = 1;           // may be negative
    int plankHealth = 0;            // hits the plank barrier takes; 0: none
    int brickHealth = 0;            // hits the brick wall takes; 0: none
    engine::TextMesh* gateNameText = nullptr;
    engine::TextMesh* valueText = nullptr;
    engine::TextMesh* increaseText = nullptr;
    engine::TextMesh* obstacleHealthText = nullptr;  // remaining plank (or brick) hits
    engine::Collider* gateCollider = nullptr;        // the pass trigger, also what bullets hit
    std::vector<engine::GameObject*> planks;
    std::vector<engine::Rigidbody*> bricks;            // kinematic while in the wall; leave the list when knocked off
    std::vector<engine::MeshRenderer*> gateRenderers;  // renderer i takes GameConfig's green or red material i
    engine::GameObject* center = nullptr;              // hidden when passed; where bullet hit effects play
    bool canPunch = true;                              // value hits punch the gate

    engine::GameObject* GateCenter() const { return center; }
    int CurrentPlankHealth() const { return currentPlankHealth; }
    int CurrentBrickHealth() const { return currentBrickHealth; }

    void TakeDamage(float damage, engine::Vector3 hitpoint) override;
    Target HitEffectTarget() override;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Colours and labels from the current value.
    void SetContent();

    // What passing (or collecting) a gate of `type` worth `value` does.
    static void UpgradeByGateType(GateType type, float value);
    // A gate's value as it shows it: "+2.5", "+0", "-3".
    static std::string ValueLabel(float value);

private:
    void ExplodePlank();
    void ExplodeBrick();
    void KnockOffFirstActiveBrick();
    void KnockOff(std::size_t index);
    void ShowObstacleHealth(int remaining);
    void PlayPunchAnimation();
    void Pass(engine::GameObject& player);
    void DisableNeighbourGate();
    void SinkAway();

    int currentPlankHealth = 0;
    int currentBrickHealth = 0;
    int wallBricks = 0;  // bricks the wall was built of
    engine::tween::Tween punchTween;
    std::vector<engine::Collider*> nearby;  // reused by the neighbour search
};

}  // namespace stackshot
