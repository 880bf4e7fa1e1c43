#include "game/scenes/LevelRoom.h"

#include <typeinfo>

#include "engine/audio/AudioDevice.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/seq/Sequences.h"
#include "game/combat/IHitRedirect.h"
#include "game/core/GameManager.h"
#include "game/core/RunStats.h"
#include "game/core/Tuning.h"
#include "game/pool/PoolManager.h"
#include "game/finish/MiniGameArea.h"
#include "game/scenes/FeedbackScene.h"
#include "game/stickmen/ShotStats.h"

namespace stackshot {
namespace {

struct Found {
    size_t bodies = 0, colliders = 0;

    Found& operator+=(const Found& o) {
        bodies += o.bodies;
        colliders += o.colliders;
        return *this;
    }
};

// The counts below walk every pooled bullet's pieces at every load, tens of
// thousands of components: a body is told by its exact type (the engine's body
// has no subtypes) and a collider by its own answer, not by a dynamic_cast each.
bool IsBody(const engine::Component& c) { return typeid(c) == typeid(engine::Rigidbody); }

void Tally(engine::Component& c, Found& found) {
    if (c.AsCollider()) ++found.colliders;
    if (IsBody(c)) ++found.bodies;
}

// Every collider and body at and below `t`, active or not.
void Count(const engine::Transform& t, Found& found) {
    for (const auto& c : t.gameObject().components()) Tally(*c, found);
    for (const engine::Transform* child : t.children()) Count(*child, found);
}

// Below an object that redirects its hit effects (to a piece, a centre), any
// object may be the one they stick to.
void Walk(engine::Transform& t, bool redirected, Found& found) {
    bool hittable = redirected;
    for (const auto& c : t.gameObject().components()) {
        Tally(*c, found);
        if (c->AsCollider()) hittable = true;
        if (dynamic_cast<IHitRedirect*>(c.get())) hittable = redirected = true;
    }
    // Every sticking kind: the weapon (and with it the effect) changes as the tower evolves.
    if (hittable) t.ReserveChildren(static_cast<size_t>(t.childCount() + kStickingHitEffectKinds * kHitEffectCopies));
    for (int i = 0; i < t.childCount(); ++i) Walk(t.GetChild(i), redirected, found);
}

// The pooled items' counts, those resting under the manager apart: the walk of
// every loaded scene below takes them from here instead of counting the
// thousands of pieces of the pooled copies a second time.
struct PooledCounts {
    const engine::Transform* home = nullptr;  // the manager's own object
    Found all, atHome;
};

PooledCounts CountPooled() {
    PooledCounts counts;
    PoolManager* pools = PoolManager::Instance();
    if (!pools) return counts;
    counts.home = &pools->transform();
    for (const auto& items : pools->pooledItems)
        for (const auto& item : items)
            if (engine::GameObject* go = item.Get()) {
                Found one;
                Count(go->transform(), one);
                counts.all += one;
                if (go->transform().parent() == counts.home) counts.atHome += one;
            }
    return counts;
}

// Every collider and body at and below `t`, the manager's resting items taken
// as counted (nothing else is kept under it but its empty building holder).
void CountAround(const engine::Transform& t, const PooledCounts& pooled, Found& found) {
    for (const auto& c : t.gameObject().components()) Tally(*c, found);
    if (&t == pooled.home) {
        found += pooled.atHome;
        return;
    }
    for (const engine::Transform* child : t.children()) CountAround(*child, pooled, found);
}

// Every collider and body of every loaded scene (the main one holds the pools),
// active or not, and of the level being built: at most that many are in the
// physics world at once.
Found AllLoaded(engine::Scene& level, const Found& inLevel, const PooledCounts& pooled) {
    Found all;
    auto& scenes = engine::Runtime::Current().scenes();
    for (int i = 0; i < scenes.sceneCount(); ++i)
        for (engine::GameObject* root : scenes.GetSceneAt(i).GetRootGameObjects())
            CountAround(root->transform(), pooled, all);
    if (!scenes.GetSceneByName(level.name())) all += inLevel;  // not listed while it is built
    return all;
}

// The pooled items' bodies may be knocked off to the top of the pools' scene.
void RoomForPooledBodies(const PooledCounts& pooled) {
    PoolManager* pools = PoolManager::Instance();
    engine::Scene* scene = pools ? pools->gameObject().scene() : nullptr;
    if (scene) scene->ReserveRoots(pooled.all.bodies);
}

constexpr size_t kLevelSequences = 32;

// The runtime's parts that a run reaches only once something happens (the first
// shot, sound, vibration, payout, camera lookup, win) are made now, not then.
void MakeTheRunsServices() {
    ShotStats::FiredCount();  // reading it makes it
    RunStats::Get();
    engine::Haptics::Current();
    engine::AudioDevice::Current();
    engine::Camera::main();
    GameManager::Instance();
}

}  // namespace

void MakeRoomForTheRun(engine::Scene& level) {
    MakeTheRunsServices();
    std::vector<MiniGameArea*> areas;
    level.FindObjectsOfType(areas, true);
    RunStats::RoomForPayouts(areas.size());  // each pays out once a run
    // Each stickman may walk to the tower and wait to join at once, beside the
    // level's own sequences (bands, scrolling, things that disappear).
    engine::seq::ReserveSequences(static_cast<size_t>(2 * Tuning().MaxStickmanCount) + kLevelSequences);
    Found found;
    for (engine::GameObject* root : level.GetRootGameObjects()) Walk(root->transform(), false, found);
    level.ReserveRoots(found.bodies + found.colliders);  // bodies knocked off, pickups dropped
    const PooledCounts pooled = CountPooled();
    RoomForPooledBodies(pooled);
    const Found all = AllLoaded(level, found, pooled);
    engine::PhysicsWorld::Current().Reserve(all.colliders, all.bodies);
}

}  // namespace stackshot
