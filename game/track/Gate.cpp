/*
 * Leads a gate from its barriers through its value to its pass. Start sets the running hit counts,
 * and TakeDamage spends hits on planks, then on bricks, and then on currentValue, which SetContent
 * redraws. The player's contact goes from OnTriggerEnter to Pass, which switches off the
 * colliders, applies the value and starts the exit animation. The configured plankHealth and
 * brickHealth stay unchanged, because they divide the barriers into shares per hit while the
 * current counts run down.
 */
#include "game/track/Gate.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/tween/Tween.h"
#include "game/core/Needed.h"
#include "game/core/Tuning.h"
#include "game/core/RunStats.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/VFXManager.h"
#include "game/progression/Currency.h"
#include "game/progression/PlayerStats.h"
#include "game/stickmen/StickmanManager.h"
#include "game/core/Utils.h"
#include "game/track/PlankFX.h"

namespace stackshot {
namespace {

using engine::Vector3;

constexpr Vector3 kPunch{0.2f, 0.2f, 0.2f};

void PlaySound(Audio audio) {
    if (auto* sounds = Needed<AudioManager>("Gate", "AudioManager")) sounds->Play(audio);
}

// Something broke with a bang: the view reacts (see VFXManager::Impact).
void Impact() {
    if (auto* effects = Needed<VFXManager>("Gate", "VFXManager")) effects->Impact();
}

void PlayEffect(FxKind type, Vector3 position) {
    if (auto* effects = Needed<VFXManager>("Gate", "VFXManager")) effects->Play(type, position);
}

void PlayEffect(FxKind type, Vector3 position, engine::Quaternion rotation) {
    if (auto* effects = Needed<VFXManager>("Gate", "VFXManager")) effects->Play(type, position, rotation);
}

struct BackForces {
    float plank, brick;
};
BackForces Forces() { return {Tuning().PlankBackForce, Tuning().BrickBackForce}; }

// A broken plank is only deactivated and stays in the list, so activeSelf tells which planks still
// stand. Bricks leave their list instead.
void BreakPlank(engine::GameObject& plank) {
    plank.SetActive(false);
    PlayEffect(FxKind::Plank, plank.transform().position(), plank.transform().rotation());
}

}  // namespace

// Clearing a vector keeps its capacity, so the neighbour search can reuse this room.
void Gate::Awake() { nearby.reserve(16); }

void Gate::Start() {
    currentPlankHealth = plankHealth;
    currentBrickHealth = brickHealth;
    // Counted before any brick leaves the list, since the share per hit must come from the full
    // wall.
    wallBricks = static_cast<int>(bricks.size());
    if (obstacleHealthText) {
        obstacleHealthText->gameObject().SetActive(plankHealth > 0 || brickHealth > 0);
        obstacleHealthText->text = std::to_string(plankHealth > 0 ? plankHealth : brickHealth);
    }
    SetContent();
    for (engine::GameObject* plank : planks)
        if (plank) plank->SetActive(currentPlankHealth > 0);
    for (engine::Rigidbody* brick : bricks)
        if (brick) brick->gameObject().SetActive(currentBrickHealth > 0);
}

void Gate::SetContent() {
    const auto& materials = currentValue >= 0 ? Tuning().GreenGateMats : Tuning().RedGateMats;
    // Stops at the end of the shorter list, so a renderer without a matching material keeps the
    // one it has.
    for (std::size_t i = 0; i < gateRenderers.size() && i < materials.size(); ++i)
        if (gateRenderers[i]) gateRenderers[i]->sharedMaterial = materials[i];
    if (valueText) valueText->text = ValueLabel(currentValue);
    if (increaseText) {
        increaseText->gameObject().SetActive(!increaseByDamage);
        increaseText->color = increaseRate < 0 ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 1, 1);
        // The number brings its own minus sign: 3 reads "+3" and -2 reads "-2".
        increaseText->text = (increaseRate < 0 ? "" : "+") + std::to_string(increaseRate);
    }
    if (gateNameText) gateNameText->text = GateName(gateType);
}

// A hit spent on a barrier ends there, so the one that fells the last plank touches neither bricks
// nor value. The tests of plankHealth and brickHealth also keep the divisions in ExplodePlank and
// ExplodeBrick from dividing by zero.
void Gate::TakeDamage(float damage, engine::Vector3) {
    // Barriers count hits, whatever the bullet's damage.
    if (currentPlankHealth > 0 && plankHealth > 0) {
        ExplodePlank();
        return;
    }
    if (currentBrickHealth > 0 && brickHealth > 0) {
        ExplodeBrick();
        return;
    }
    PlaySound(Audio::GateHit);
    currentValue += increaseByDamage ? damage : static_cast<float>(increaseRate);
    // The sign may have changed: a value of 1 with a rate of -2 becomes -1, and the gate turns
    // red.
    SetContent();
    if (canPunch) PlayPunchAnimation();
}

std::string Gate::ValueLabel(float value) {
    // Zero reads "+0": only a value below zero loses the plus.
    return value >= 0 ? "+" + Utils::LimitedFloatWithDot(value, 1, true) : Utils::LimitedFloatWithDot(value, 1, true);
}

IHitRedirect::Target Gate::HitEffectTarget() { return {center ? &center->transform() : nullptr, false}; }

void Gate::ExplodePlank() {
    PlaySound(Audio::GatePlank);
    bool broke = false;
    auto breakPlank = [&broke](engine::GameObject& plank) {
        BreakPlank(plank);
        broke = true;
    };
    // The division drops the remainder, which falls with the last hit. Ten planks and a health of
    // 3 give 3 planks a hit; the third hit takes 3 and the sweep at the end takes the tenth.
    const int perHit = static_cast<int>(planks.size()) / plankHealth;
    for (int n = 0; n < perHit; ++n) {
        engine::GameObject* next = nullptr;
        for (engine::GameObject* plank : planks)
            if (plank && plank->activeSelf()) {
                next = plank;
                break;
            }
        if (!next) break;
        breakPlank(*next);
    }
    --currentPlankHealth;
    ShowObstacleHealth(currentPlankHealth);
    if (currentPlankHealth <= 0)
        for (engine::GameObject* plank : planks)
            if (plank && plank->activeSelf()) breakPlank(*plank);
    if (broke) Impact();  // one jolt a hit, however many planks went
}

void Gate::ExplodeBrick() {
    PlaySound(Audio::GateBrick);
    Impact();
    // With 10 bricks and a health of 4, each hit knocks off 2. The last hit also releases the 2
    // left over.
    const int perHit = wallBricks / brickHealth;
    for (int n = 0; n < perHit; ++n) KnockOffFirstActiveBrick();
    --currentBrickHealth;
    ShowObstacleHealth(currentBrickHealth);
    if (currentBrickHealth > 0) return;
    while (!bricks.empty()) KnockOff(0);
}

void Gate::KnockOffFirstActiveBrick() {
    for (std::size_t i = 0; i < bricks.size(); ++i)
        if (bricks[i] && bricks[i]->gameObject().activeSelf()) {
            KnockOff(i);
            return;
        }
}

void Gate::KnockOff(std::size_t index) {
    engine::Rigidbody* brick = bricks[index];
    // Erased before the null check, because the clearing loop in ExplodeBrick ends only if every
    // call shortens the list.
    bricks.erase(bricks.begin() + static_cast<std::ptrdiff_t>(index));
    if (!brick) return;
    // Out of the gate's hierarchy, so a loose brick neither sinks with the gate nor disappears
    // with it.
    brick->transform().SetParent(nullptr, true);
    brick->isKinematic = false;
    const BackForces forces = Forces();
    KnockBack(*brick, forces.brick, forces.plank * 10);
}

void Gate::ShowObstacleHealth(int remaining) {
    if (!obstacleHealthText) return;
    obstacleHealthText->gameObject().SetActive(remaining > 0);
    if (remaining > 0) obstacleHealthText->text = std::to_string(remaining);
}

void Gate::PlayPunchAnimation() {
    punchTween.Kill(true);
    // The gate's resting scale is taken to be 1: a gate placed at another scale would be resized
    // by its first punch.
    punchTween = engine::tween::PunchScale(transform(), kPunch, PunchDuration, 1, 1).OnComplete([this] {
        transform().SetLocalScale(Vector3::One());
    });
}

void Gate::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || currentPlankHealth > 0) return;
    Pass(other.gameObject());
}

void Gate::Pass(engine::GameObject& player) {
    if (center) center->SetActive(false);
    PlaySound(Audio::GateEnter);
    if (auto* haptics = Needed<HapticManager>("Gate", "HapticManager")) haptics->HapticFeedback(HapticType::Medium);
    // Colliders go off before the value is applied, so later contacts with this gate or its
    // neighbours do not pay out again.
    DisableNeighbourGate();
    if (gateCollider) gateCollider->SetEnabled(false);
    // Ends a hit punch still running on the gate, so that it does not overlap the frame's punch in
    // SinkAway.
    punchTween.Kill(true);
    UpgradeByGateType(gateType, currentValue);
    RunStats::GatePassed(static_cast<int>(gateType), currentValue);
    PlayEffect(FxKind::GateEnter, player.transform().position() + (Vector3::Forward() + Vector3::Up()) * 2);
    SinkAway();
}

void Gate::DisableNeighbourGate() {
    const int layer = engine::Layers::NameToLayer("Gate");
    // A negative number means the layer does not exist, and no mask can be made from it.
    if (layer < 0) return;
    // The search may find this gate as well, which changes nothing, as Pass switches its collider
    // off anyway. A neighbour is recognised only when its Gate sits on the same object as the
    // collider found.
    engine::Physics::OverlapSphere(transform().position(), NeighbourRadius, engine::LayerMask::Of(layer), nearby);
    for (engine::Collider* collider : nearby)
        if (Gate* gate = collider->gameObject().GetComponent<Gate>(); gate && gate->gateCollider)
            gate->gateCollider->SetEnabled(false);
    nearby.clear();
}

// The frame pops, then the whole gate goes down into the track and away.
void Gate::SinkAway() {
    // The move is relative, so a gate at height 2 ends at -8. After a frame punch of 0.25 s come
    // the 0.35 s delay and the 0.5 s descent, so the object goes off about 1.1 s after the pass.
    auto sink = [this] {
        engine::tween::MoveY(transform(), -SinkDepth, SinkDuration).SetRelative().SetDelay(SinkDelay).OnComplete([this] {
            gameObject().SetActive(false);
        });
    };
    if (transform().childCount() == 0) {
        sink();
        return;
    }
    // The frame is found by position, as the first child, so reordering the gate's children
    // changes what pops.
    engine::Transform* frame = &transform().GetChild(0);
    // The callback holds its own copy of sink, because the local one is gone by the time the punch
    // completes.
    engine::tween::PunchScale(*frame, kPunch, PunchDuration, 1, 1).OnComplete([frame, sink] {
        frame->SetLocalScale(Vector3::One());
        sink();
    });
}

void Gate::UpgradeByGateType(GateType type, float value) {
    // Money is settled before the PlayerStats lookup and so works without one. Its empty case in
    // the switch below is never reached.
    if (type == GateType::Money) {
        if (Currency* currency = Currency::Instance()) currency->AddCurrency(value);
        return;
    }
    PlayerStats* stats = Needed<PlayerStats>("Gate", "PlayerStats");
    if (!stats) return;
    switch (type) {
        case GateType::FireRange: stats->IncreaseFireRange(value); break;
        case GateType::FireRate: stats->IncreaseFireRate(value); break;
        case GateType::Damage: stats->IncreaseDamage(value); break;
        case GateType::Evolution:
            // For this run only: the tower takes the stage the added evolution reaches.
            stats->IncreaseEvoluiton(value);
            if (auto* tower = StickmanManager::Instance()) tower->RaiseToRunEvolution();
            break;
        case GateType::Money: break;
    }
}

}  // namespace stackshot
