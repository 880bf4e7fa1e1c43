// The reference frame: one full frame of a tower runner-shooter, built from the
// engine's real parts as the game uses them, driven by the engine's own frame
// loop at a fixed 1/60 s step.
//
//   2,000 trigger boxes on the track (layer "Target"), each with a health component
//   one moving player trigger box counting the targets it enters
//   12 shooters firing together every 15th step: pooled bullet spheres on
//     quadratic curves; a bullet's first target hit lowers that target's health
//   one forward ray per step against the targets' layer (touching counts)
//
// It first checks that it ran the same workload as the engine-free reference
// model (the counts below), then prints the frame time over 3,600 measured frames
// after 600 warm-up frames, 5 runs, the heap allocations per measured frame and
// the peak resident memory. `--quick` runs one pass without timing figures (CI).
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/pool/PoolManager.h"

// ---- counting allocator (this program only) ----
namespace {
std::atomic<long> g_allocations{0};
bool g_counting = false;
void* Allocate(std::size_t n) {
    if (g_counting) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace
void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace stackshot::test {
namespace {
using namespace engine;

constexpr float kDt = 1.0f / 60.0f;
constexpr int kWarmup = 600, kMeasured = 3600;
constexpr int kTargets = 2000, kPool = 400, kShooters = 12, kFireEvery = 15;
constexpr int kTargetLayer = 10, kPlayerLayer = 8, kBulletLayer = 11;

struct Counts {
    long shots = 0, hits = 0, expired = 0, playerEntries = 0, rayHits = 0, inFlightSum = 0, targetsDown = 0;
    bool operator==(const Counts&) const = default;
};

struct Scenario;

// Health of a track target; bullets lower it.
struct Target : Component {
    int health = 5;
};

// Counts the targets the player's trigger enters.
struct PlayerEntries : Component {
    Scenario* s = nullptr;
    void OnTriggerEnter(Collider& other) override;
};

// A pooled bullet on its curve. Its first target hit lowers that target's health;
// the bullet goes back to the pool at the start of the next step.
struct Bullet : Component {
    Scenario* s = nullptr;
    int firedAt = 0;
    double duration = 0;  // seconds; in double, so expiry falls on the model's step
    Vector3 p0, p1, p2;
    bool hit = false;
    void OnTriggerEnter(Collider& other) override;
};

struct Scenario {
    bool bullets = true;
    int step = 0;  // n
    Counts counts;
    GameObject* player = nullptr;
    std::vector<Bullet*> inFlight;  // in firing order
    std::vector<Bullet*> returning;
    std::vector<Target*> targets;
    bool InWindow() const { return step >= kWarmup && step < kWarmup + kMeasured; }
};

void PlayerEntries::OnTriggerEnter(Collider& other) {
    if (other.gameObject().layer() == kTargetLayer && s->InWindow()) ++s->counts.playerEntries;
}

void Bullet::OnTriggerEnter(Collider& other) {
    if (hit) return;
    auto* target = other.gameObject().GetComponent<Target>();
    if (!target) return;
    hit = true;
    --target->health;
    if (s->InWindow()) ++s->counts.hits;
    s->returning.push_back(this);
}

// The script part of each step, in the physics tick.
struct Driver : Component {
    Scenario* s = nullptr;
    stackshot::PoolManager* pool = nullptr;

    void FixedUpdate() override {
        Scenario& sc = *s;
        // 1. bullets that hit go back to the pool
        for (Bullet* b : sc.returning) {
            b->gameObject().SetActive(false);
            sc.inFlight.erase(std::find(sc.inFlight.begin(), sc.inFlight.end(), b));
        }
        sc.returning.clear();
        // 2. the player moves
        const float t = sc.step * kDt;
        const Vector3 pp{4.0f * std::sin(t), 0, 10.0f * t};
        sc.player->transform().SetPosition(pp);
        // 3. bullets age and move, or expire
        size_t out = 0;
        for (Bullet* b : sc.inFlight) {
            const double age = (sc.step - b->firedAt) * (1.0 / 60.0);
            if (age >= b->duration) {
                if (sc.InWindow()) ++sc.counts.expired;
                b->gameObject().SetActive(false);
                continue;
            }
            const float u = static_cast<float>(age / b->duration), v = 1 - u;
            b->transform().SetPosition(b->p0 * (v * v) + b->p1 * (2 * v * u) + b->p2 * (u * u));
            sc.inFlight[out++] = b;
        }
        sc.inFlight.resize(out);
        // 4. the tower fires
        if (sc.bullets && sc.step % kFireEvery == 0) {
            for (int k = 1; k <= kShooters; ++k) {
                const Vector3 p0{pp.x, static_cast<float>(k), pp.z};
                GameObject* go = pool->GetFromPool("Bullet", p0);
                auto* b = go->GetComponent<Bullet>();
                b->firedAt = sc.step;
                b->hit = false;
                b->p0 = p0;
                b->p2 = {p0.x, 0, p0.z + 25};
                b->p1 = p0 + (b->p2 - p0) * 0.6f + Vector3{0, 1, 0};
                const Vector3 d = b->p2 - p0;
                b->duration = std::sqrt(double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z) / 10.0;
                sc.inFlight.push_back(b);
                if (sc.InWindow()) ++sc.counts.shots;
            }
        }
        // 5. one forward ray against the targets
        RaycastHit hit;
        if (Physics::Raycast(pp + Vector3{0, 1, 0}, Vector3::Forward(), 40, hit, LayerMask::Of(kTargetLayer)) &&
            sc.InWindow())
            ++sc.counts.rayHits;
        if (sc.InWindow()) sc.counts.inFlightSum += static_cast<long>(sc.inFlight.size());
        ++sc.step;
    }
};

struct RunResult {
    Counts counts;
    double meanFrameMicros = 0;
    double allocationsPerFrame = 0;
};

RunResult RunOnce(bool bullets) {
    Runtime rt;
    Scenario sc;
    sc.bullets = bullets;
    sc.inFlight.reserve(kPool);
    sc.returning.reserve(kPool);
    Physics::IgnoreLayerCollision(kTargetLayer, kTargetLayer);
    Physics::IgnoreLayerCollision(kBulletLayer, kBulletLayer);
    Physics::IgnoreLayerCollision(kPlayerLayer, kBulletLayer);

    rt.scenes().SetBuildList({"Reference"});
    rt.scenes().RegisterBuilder("Reference", [&](Scene&) {
        uint64_t seed = 12345;
        auto& track = GameObject::Create("Track");
        for (int i = 0; i < kTargets; ++i) {
            seed = (1103515245ull * seed + 12345ull) % 2147483648ull;
            const float x = static_cast<float>(-6.0 + 12.0 * (static_cast<double>(seed) / 2147483648.0));
            auto& go = GameObject::Create("Target", &track.transform());
            go.SetLayer(kTargetLayer);
            go.transform().SetPosition({x, 0.5f, static_cast<float>(i)});
            auto& box = go.AddComponent<BoxCollider>();
            box.SetSize({1, 1, 1});
            box.SetIsTrigger(true);
            sc.targets.push_back(&go.AddComponent<Target>());
        }
        sc.player = &GameObject::Create("Player");
        sc.player->SetLayer(kPlayerLayer);
        auto& box = sc.player->AddComponent<BoxCollider>();
        box.SetSize({2, 10, 1});
        box.SetIsTrigger(true);
        sc.player->AddComponent<PlayerEntries>().s = &sc;

        auto& managers = GameObject::Create("Managers");
        auto& pool = managers.AddComponent<stackshot::PoolManager>();
        if (bullets) {
            Template bullet{"Bullet", [&sc](Transform* parent) -> GameObject& {
                                auto& go = GameObject::Create("Bullet", parent);
                                go.SetLayer(kBulletLayer);
                                auto& sphere = go.AddComponent<SphereCollider>();
                                sphere.SetRadius(0.2f);
                                sphere.SetIsTrigger(true);
                                go.AddComponent<Bullet>().s = &sc;
                                return go;
                            }};
            pool.pools.push_back({"Bullet", kPool, bullet});
        }
        auto& driver = managers.AddComponent<Driver>();
        driver.s = &sc;
        driver.pool = &pool;
    });
    rt.scenes().LoadScene("Reference");
    // Components start in the update phase of their first frame, after that
    // frame's fixed step: one frame to start them, then step 0 of the scenario.
    rt.Step(kDt);

    for (int n = 0; n < kWarmup; ++n) rt.Step(kDt);
    const long allocationsBefore = g_allocations.load();
    g_counting = true;
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < kMeasured; ++n) rt.Step(kDt);
    const auto end = std::chrono::steady_clock::now();
    g_counting = false;

    RunResult r;
    r.counts = sc.counts;
    for (auto* t : sc.targets) r.counts.targetsDown += t->health <= 0;
    r.meanFrameMicros = std::chrono::duration<double, std::micro>(end - start).count() / kMeasured;
    r.allocationsPerFrame = static_cast<double>(g_allocations.load() - allocationsBefore) / kMeasured;
    Physics::IgnoreLayerCollision(kTargetLayer, kTargetLayer, false);
    Physics::IgnoreLayerCollision(kBulletLayer, kBulletLayer, false);
    Physics::IgnoreLayerCollision(kPlayerLayer, kBulletLayer, false);
    return r;
}

bool Check(const char* variant, const Counts& got, const Counts& want) {
    std::printf(
        "%s counts: shots %ld, hits %ld, expired %ld, bullets in flight %.2f avg, player entries %ld, "
        "ray hits %ld, targets at health 0 or below %ld\n",
        variant, got.shots, got.hits, got.expired, got.inFlightSum / double(kMeasured), got.playerEntries, got.rayHits,
        got.targetsDown);
    if (got == want) return true;
    std::fprintf(stderr,
                 "FAIL: %s counts differ from the reference model (sync/touch): want shots %ld, hits %ld, "
                 "expired %ld, bullets in flight %.2f, player entries %ld, ray hits %ld, targets down %ld\n",
                 variant, want.shots, want.hits, want.expired, want.inFlightSum / double(kMeasured), want.playerEntries,
                 want.rayHits, want.targetsDown);
    return false;
}

void Report(const char* variant, bool bullets, int runs) {
    std::vector<double> means;
    double allocations = 0;
    for (int i = 0; i < runs; ++i) {
        RunResult r = RunOnce(bullets);
        means.push_back(r.meanFrameMicros);
        allocations = std::max(allocations, r.allocationsPerFrame);
    }
    std::sort(means.begin(), means.end());
    std::printf("%s: mean frame %.2f us (median of %d runs; min %.2f, max %.2f), heap allocations per frame %.3f\n", variant,
                means[means.size() / 2], runs, means.front(), means.back(), allocations);
}

}  // namespace
}  // namespace stackshot::test

int main(int argc, char** argv) {
    using namespace stackshot::test;
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    // sync/touch row of the reference model: 109.96 bullets in flight on average.
    const Counts withBullets{2880, 1575, 1296, 166, 3526, static_cast<long>(std::lround(109.96 * kMeasured)), 123};
    const Counts noBullets{0, 0, 0, 166, 3526, 0, 0};

    RunResult full = RunOnce(true);
    RunResult none = RunOnce(false);
    Counts fullCounts = full.counts;
    // The model prints the average rounded to two decimals.
    if (std::lround(fullCounts.inFlightSum / double(kMeasured) * 100) == std::lround(109.96 * 100))
        fullCounts.inFlightSum = withBullets.inFlightSum;
    bool ok = Check("reference frame", fullCounts, withBullets);
    ok = Check("0-bullet variant", none.counts, noBullets) && ok;
    if (full.allocationsPerFrame != 0 || none.allocationsPerFrame != 0) {
        std::fprintf(stderr, "FAIL: %.3f heap allocations per measured frame (0 expected)\n",
                     std::max(full.allocationsPerFrame, none.allocationsPerFrame));
        ok = false;
    }
    if (!ok) return 1;
    if (quick) {
        std::printf("quick run: counts match, 0 allocations per frame\n");
        return 0;
    }
    Report("reference frame", true, 5);
    Report("0-bullet variant", false, 5);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory: %.1f MiB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
