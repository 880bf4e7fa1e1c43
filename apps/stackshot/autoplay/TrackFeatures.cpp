#include "apps/stackshot/autoplay/TrackFeatures.h"

#include "engine/runtime/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/levels/LevelLoader.h"
#include "game/runner/ForceBackOnTouch.h"
#include "game/stickmen/StickmanCard.h"
#include "game/track/AmphoraParent.h"
#include "game/track/Gate.h"
#include "game/track/HighGate.h"
#include "game/track/WeaponEvolveObject.h"
#include "game/track/Hazard.h"

namespace stackshot::app {
namespace {
// What each thing is worth to the player, on one scale: a coin is 1.
// Things to keep clear of outweigh everything a lane could gain.
constexpr float kLoseZone = -10000;   // ends the run
constexpr float kObstacle = -1000;    // knocks the runner back and costs time
constexpr float kKnockBackPad = -500;
constexpr float kCoin = 1.5f;
constexpr float kAddCard = 8, kReplaceCard = 4;
constexpr float kAimAtCard = 2;
constexpr float kAimAtGate = 1;        // shots open its barrier and raise its value
constexpr float kAimAtEvolution = 3;   // pieces fill the evolution bar
constexpr float kAimAtAmphora = 4;     // hits raise the capacity

// A gate's value on the coin scale, by the stat it raises.
float GateWorth(GateType type, float value) {
    switch (type) {
        case GateType::FireRate: return value * 1.0f;
        case GateType::FireRange: return value * 0.5f;
        case GateType::Damage: return value * 4.0f;
        case GateType::Evolution: return value * 6.0f;
        case GateType::Money: return value * 0.05f;
    }
    return 0;
}

void Add(std::vector<Feature>& out, Feature::Kind kind, const engine::Bounds& b, float worth) {
    const engine::Vector3 lo = b.min(), hi = b.max();
    out.push_back({kind, lo.z, hi.z, lo.x, hi.x, worth});
}

void Classify(std::vector<Feature>& out, engine::Collider& collider) {
    engine::GameObject& go = collider.gameObject();
    const engine::Bounds b = collider.bounds();
    using K = Feature::Kind;
    if (go.GetComponent<Hazard>()) return Add(out, K::Touch, b, kLoseZone);
    if (go.CompareTag("Obstacle")) return Add(out, K::Touch, b, kObstacle);
    if (go.GetComponent<ForceBackOnTouch>()) return Add(out, K::Touch, b, kKnockBackPad);
    if (go.CompareTag("Money")) return Add(out, K::Touch, b, kCoin);
    if (auto* gate = go.GetComponent<Gate>(); gate && &collider == gate->gateCollider) {
        // Standing planks make the pass worth nothing, but shots break them.
        if (gate->CurrentPlankHealth() == 0) Add(out, K::Touch, b, GateWorth(gate->gateType, gate->currentValue));
        return Add(out, K::Aim, b, kAimAtGate);
    }
    if (auto* gate = go.GetComponent<HighGate>()) return Add(out, K::Touch, b, GateWorth(gate->gateType, gate->value));
    if (go.GetComponent<WeaponEvolveObject>()) return Add(out, K::Aim, b, kAimAtEvolution);
    // The stack once, by its own volume, not once per piece.
    if (go.GetComponent<AmphoraParent>()) return Add(out, K::Aim, b, kAimAtAmphora);
    if (auto* card = go.GetComponentInParent<StickmanCard>()) {
        Add(out, K::Touch, b, card->cardType == StickmanCard::CardType::Add ? kAddCard : kReplaceCard);
        return Add(out, K::Aim, b, kAimAtCard);
    }
}
// The runtime's list for the search, reused between frames: reading allocates nothing.
struct ColliderSearch {
    std::vector<engine::Collider*> colliders;
};
}  // namespace

void ReadTrack(std::vector<Feature>& out, float fromZ, float toZ) {
    out.clear();
    engine::Runtime& rt = engine::Runtime::Current();
    std::vector<engine::Collider*>& colliders = rt.Service<ColliderSearch>().colliders;
    engine::SceneManager& scenes = rt.scenes();
    for (int i = 0; i < scenes.sceneCount(); ++i) {
        engine::Scene& scene = scenes.GetSceneAt(i);
        if (scene.name() == LevelLoader::MainSceneName) continue;  // the runner, its tower and the interface
        colliders.clear();
        scene.FindObjectsOfType(colliders);
        for (engine::Collider* c : colliders) {
            if (!c->IsActiveAndEnabled()) continue;
            const engine::Bounds b = c->bounds();
            if (b.max().z < fromZ || b.min().z > toZ) continue;
            Classify(out, *c);
        }
    }
}

}  // namespace stackshot::app
