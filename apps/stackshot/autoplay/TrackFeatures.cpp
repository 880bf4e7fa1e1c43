/*
 * Turns the level's colliders into the scored boxes that the steering adds up. Gather walks the
 * loaded scenes other than the main one and tags each collider it recognises; Read goes over those
 * tags, takes the present bounds and worths, and gives a sorted list. The split keeps the
 * component lookups out of the repeated reads. Gather has to run before Read, and again once Stale
 * reports a changed scene list, because the entries and the main scene's pointer date from the
 * last Gather.
 */
#include "apps/stackshot/autoplay/TrackFeatures.h"

#include <algorithm>
#include <tuple>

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
constexpr float kLoseZone = -10000;  // ends the run
// The steering divides a touch worth by 1 + 0.05 per unit ahead, so an obstacle 20 units off still
// weighs -500, far more than a few coins or cards.
constexpr float kObstacle = -1000;   // knocks the runner back and costs time
constexpr float kKnockBackPad = -500;
constexpr float kCoin = 1.5f;
constexpr float kAddCard = 8, kReplaceCard = 4;
constexpr float kAimAtCard = 2;
constexpr float kAimAtGate = 1;       // shots open its barrier and raise its value
constexpr float kAimAtEvolution = 3;  // pieces fill the evolution bar
constexpr float kAimAtAmphora = 4;    // hits raise the capacity

// A gate's value on the coin scale, by the stat it raises.
float GateWorth(GateType type, float value) {
    // The factors bring unlike stats onto one scale: a damage gate of 2 gives 8, the same as an
    // Add card, and a money gate of 100 gives 5. A negative value keeps its sign, so the lane
    // through such a gate loses score.
    switch (type) {
        case GateType::FireRate: return value * 1.0f;
        case GateType::FireRange: return value * 0.5f;
        case GateType::Damage: return value * 4.0f;
        case GateType::Evolution: return value * 6.0f;
        case GateType::Money: return value * 0.05f;
    }
    return 0;
}

// The values go in by position, z before x as Feature declares them; swapping two would still
// compile. Height is dropped, since lanes differ only across the track.
void Add(std::vector<Feature>& out, Feature::Kind kind, const engine::Bounds& b, float worth) {
    const engine::Vector3 lo = b.min(), hi = b.max();
    out.push_back({kind, lo.z, hi.z, lo.x, hi.x, worth});
}
}  // namespace

// All six fields take part, so features that tie are identical and std::sort, which is not stable,
// cannot make the result vary. The order matters because float sums depend on the order of their
// terms.
bool FeatureBefore(const Feature& a, const Feature& b) {
    return std::tie(a.zMin, a.xMin, a.zMax, a.xMax, a.kind, a.worth) <
           std::tie(b.zMin, b.xMin, b.zMax, b.xMax, b.kind, b.worth);
}

void TrackMap::Gather() {
    entries_.clear();
    scenes_.clear();
    main_ = nullptr;
    std::vector<engine::Collider*> colliders;
    engine::SceneManager& scenes = engine::Runtime::Current().scenes();
    for (int i = 0; i < scenes.sceneCount(); ++i) {
        engine::Scene& scene = scenes.GetSceneAt(i);
        // The main scene is recorded too, before it is skipped, because Stale compares the whole
        // list index by index.
        scenes_.push_back(&scene);
        if (scene.name() == LevelLoader::MainSceneName) {
            main_ = &scene;
            continue;
        }
        colliders.clear();
        scene.FindObjectsOfType(colliders, true);
        for (engine::Collider* c : colliders) {
            // The first that applies decides, as a player would judge the thing.
            engine::GameObject& go = c->gameObject();
            const auto add = [&](Thing thing, engine::Component* owner = nullptr) { entries_.push_back({c, thing, owner}); };
            // A hazard that is also tagged Obstacle becomes a LoseZone. A collider beside a Gate
            // that is not its gateCollider falls through to the later tests, and one that matches
            // nothing gets no entry.
            if (go.GetComponent<Hazard>()) add(Thing::LoseZone);
            else if (go.CompareTag("Obstacle")) add(Thing::Obstacle);
            else if (go.GetComponent<ForceBackOnTouch>()) add(Thing::KnockBackPad);
            else if (go.CompareTag("Money")) add(Thing::Coin);
            else if (auto* gate = go.GetComponent<Gate>(); gate && c == gate->gateCollider) add(Thing::Gate, gate);
            else if (auto* high = go.GetComponent<HighGate>()) add(Thing::HighGate, high);
            else if (go.GetComponent<WeaponEvolveObject>()) add(Thing::Evolution);
            // The stack once, by its own volume, not once per piece.
            else if (go.GetComponent<AmphoraParent>()) add(Thing::Amphora);
            else if (auto* card = go.GetComponentInParent<StickmanCard>()) add(Thing::Card, card);
        }
    }
}

// The stored scene pointers are compared but not followed. Checking the count first keeps the
// index below within scenes_.
bool TrackMap::Stale() const {
    engine::SceneManager& scenes = engine::Runtime::Current().scenes();
    if (scenes.sceneCount() != static_cast<int>(scenes_.size())) return true;
    for (int i = 0; i < scenes.sceneCount(); ++i)
        if (&scenes.GetSceneAt(i) != scenes_[static_cast<std::size_t>(i)]) return true;
    return false;
}

void TrackMap::Read(std::vector<Feature>& out, float fromZ, float toZ) const {
    out.clear();
    using K = Feature::Kind;
    for (const Entry& e : entries_) {
        engine::Collider* c = e.collider.Get();
        // Entries stay in the list for the whole run, so a collider that is gone or switched off
        // has to be passed over at each read.
        if (!c || !c->IsActiveAndEnabled()) continue;
        const engine::Scene* scene = c->gameObject().scene();
        if (!scene || scene == main_) continue;  // taken into the tower
        const engine::Bounds b = c->bounds();
        // Any overlap counts, edges included: a box from 8 to 12 is kept for a window of 10 to 30.
        if (b.max().z < fromZ || b.min().z > toZ) continue;
        // Gather sets an owner only for gates, high gates and cards, and always of the class its
        // tag implies; the static_casts below rely on that pairing.
        engine::Component* owner = e.owner.Get();
        switch (e.thing) {
            case Thing::LoseZone: Add(out, K::Touch, b, kLoseZone); break;
            case Thing::Obstacle: Add(out, K::Touch, b, kObstacle); break;
            case Thing::KnockBackPad: Add(out, K::Touch, b, kKnockBackPad); break;
            case Thing::Coin: Add(out, K::Touch, b, kCoin); break;
            case Thing::Gate: {
                if (!owner) break;
                const auto& gate = static_cast<const Gate&>(*owner);
                // Standing planks make the pass worth nothing, but shots break them.
                if (gate.CurrentPlankHealth() == 0) Add(out, K::Touch, b, GateWorth(gate.gateType, gate.currentValue));
                Add(out, K::Aim, b, kAimAtGate);
                break;
            }
            case Thing::HighGate: {
                if (!owner) break;
                const auto& gate = static_cast<const HighGate&>(*owner);
                Add(out, K::Touch, b, GateWorth(gate.gateType, gate.value));
                break;
            }
            case Thing::Evolution: Add(out, K::Aim, b, kAimAtEvolution); break;
            case Thing::Amphora: Add(out, K::Aim, b, kAimAtAmphora); break;
            case Thing::Card: {
                if (!owner) break;
                const auto& card = static_cast<const StickmanCard&>(*owner);
                Add(out, K::Touch, b, card.cardType == StickmanCard::CardType::Add ? kAddCard : kReplaceCard);
                Add(out, K::Aim, b, kAimAtCard);
                break;
            }
        }
    }
    std::sort(out.begin(), out.end(), FeatureBefore);
}

}  // namespace stackshot::app
