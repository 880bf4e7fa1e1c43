// Physics on the game's track: one step, one ray, and a whole frame of play.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "tests/support/AllocationCounter.h"

namespace stackshot::test {
using namespace engine;

namespace {

constexpr int kBoxes = 2000;
constexpr float kStep = 1.0f / 60;
constexpr int kTrackLayer = 8, kBulletLayer = 9, kPlayerLayer = 10;

struct Target : Component {
    int hits = 0;
    void OnTriggerEnter(Collider&) override { ++hits; }
};

// A runtime with a scene and the track: trigger boxes of half extent 0.5 centred at
// (x, 0.5, i), x uniform in [-6, 6). `asInGame`: the boxes carry a script with trigger
// callbacks and sit on a layer that ignores itself, as the game's targets would.
struct Track {
    Runtime rt;
    explicit Track(bool asInGame = false) {
        rt.scenes().SetBuildList({"Main"});
        rt.scenes().LoadScene("Main");
        if (asInGame) Physics::IgnoreLayerCollision(kTrackLayer, kTrackLayer);
        std::mt19937 rng(12345);
        std::uniform_real_distribution<float> lane(-6, 6);
        for (int i = 0; i < kBoxes; ++i) {
            GameObject& go = GameObject::Create("box");
            go.transform().SetPosition({lane(rng), 0.5f, static_cast<float>(i)});
            go.AddComponent<BoxCollider>().SetIsTrigger(true);
            if (asInGame) {
                go.SetLayer(kTrackLayer);
                go.AddComponent<Target>();
            }
        }
    }
    PhysicsWorld& world() { return PhysicsWorld::Of(rt); }
    // Ten seconds of frames: the boxes settle and the scratch buffers reach the size
    // of the scene, so that what is timed is the steady state.
    void WarmUp() {
        for (int i = 0; i < 600; ++i) rt.Step(kStep);
    }
};

void CountAllocations(benchmark::State& state, const test::AllocationScope& scope) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(scope.count()), benchmark::Counter::kAvgIterations);
}

// One physics step: the player trigger moves 0.1 along the track, then contacts are
// found and delivered. Arg 0: every layer collides, so the ~320 pairs of neighbouring
// boxes whose faces touch stay in contact and report a stay each step. Arg 1: the
// track as in the game (see Track).
void BM_PhysicsStep(benchmark::State& state) {
    Track track(state.range(0) == 1);
    GameObject& player = GameObject::Create("player");
    player.AddComponent<Target>();
    player.AddComponent<BoxCollider>().SetIsTrigger(true);
    track.WarmUp();
    PhysicsWorld& world = track.world();
    float z = 0;
    auto step = [&] {
        z = z > kBoxes ? 0 : z + 0.1f;
        player.transform().SetPosition({0, 0.5f, z});
        world.Step(kStep);
    };
    for (int i = 0; i < 600; ++i) step();
    test::AllocationScope allocations;
    for (auto _ : state) step();
    CountAllocations(state, allocations);
}
BENCHMARK(BM_PhysicsStep)->Arg(0)->Arg(1);

// One ray along the track from its start, in one of eleven lanes: arg 0 at box
// height (hits the first box of its lane), arg 1 above the boxes (misses them all).
void BM_RaycastAlongTrack(benchmark::State& state) {
    Track track;
    track.WarmUp();
    const float y = state.range(0) == 0 ? 0.5f : 1.5f;
    int lane = 0, hits = 0;
    test::AllocationScope allocations;
    for (auto _ : state) {
        lane = lane == 10 ? 0 : lane + 1;
        RaycastHit hit;
        hits += Physics::Raycast({static_cast<float>(lane) - 5, y, -1}, {0, 0, 1}, Physics::kInfinity, hit);
    }
    CountAllocations(state, allocations);
    if (hits != (y < 1 ? static_cast<int>(state.iterations()) : 0)) state.SkipWithError("the rays hit what they should not");
}
BENCHMARK(BM_RaycastAlongTrack)->Arg(0)->Arg(1);

// ---- a whole frame of play ----

struct Runner : Component {
    int rays = 0;
    void FixedUpdate() override {
        Vector3 p = transform().position();
        p.z = p.z > kBoxes - 40 ? 0 : p.z + 6 * kStep;
        transform().SetPosition(p);
    }
    void Update() override {
        RaycastHit hit;
        rays += Physics::Raycast(transform().position(), {0, 0, 1}, 30, hit, LayerMask::Of(kTrackLayer));
    }
};

struct Bullet : Component {
    Transform* player = nullptr;
    float lane = 0;
    int hits = 0;
    // Flies 25 ahead of the player, then starts again at the player; the stream
    // keeps its spacing when the player wraps around the track.
    void FixedUpdate() override {
        float from = player->position().z;
        float ahead = transform().position().z + 30 * kStep - from;
        ahead -= 25 * std::floor(ahead / 25);
        transform().SetPosition({lane, 0.5f, from + ahead});
    }
    void OnTriggerEnter(Collider&) override { ++hits; }
};

// Runtime::Step of one 60 Hz frame: the player runner moves (fixed update) and casts
// one ray (update); 110 bullets fly ahead of it (fixed update) through the track.
void BM_FrameOfPlay(benchmark::State& state) {
    Track track(true);
    Physics::IgnoreLayerCollision(kBulletLayer, kBulletLayer);
    Physics::IgnoreLayerCollision(kBulletLayer, kPlayerLayer);
    GameObject& player = GameObject::Create("player");
    player.SetLayer(kPlayerLayer);
    player.AddComponent<Target>();
    player.AddComponent<Runner>();
    player.AddComponent<BoxCollider>().SetSize({2, 2, 1});
    player.GetComponent<BoxCollider>()->SetIsTrigger(true);
    player.AddComponent<Rigidbody>().isKinematic = true;
    for (int k = 0; k < 110; ++k) {
        GameObject& go = GameObject::Create("bullet");
        go.SetLayer(kBulletLayer);
        go.transform().SetPosition({0, 0.5f, 25.0f * static_cast<float>(k) / 110});
        auto& bullet = go.AddComponent<Bullet>();
        bullet.player = &player.transform();
        bullet.lane = static_cast<float>(k % 5) - 2;
        auto& sphere = go.AddComponent<SphereCollider>();
        sphere.SetRadius(0.15f);
        sphere.SetIsTrigger(true);
    }
    track.WarmUp();
    test::AllocationScope allocations;
    for (auto _ : state) track.rt.Step(kStep);
    CountAllocations(state, allocations);
}
BENCHMARK(BM_FrameOfPlay);

}  // namespace
}  // namespace stackshot::test

BENCHMARK_MAIN();
