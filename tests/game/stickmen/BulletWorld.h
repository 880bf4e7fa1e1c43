#pragma once
// A small shooting world: the progression world's runtime, bus and config,
// plus vibrations recorded, a ring of hit effects for every particle type and
// a "Bullet" pool built from the real bullet template.
#include <string>
#include <vector>

#include "engine/haptics/Haptics.h"
#include "engine/haptics/HapticBackend.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Layers.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/ParticleManager.h"
#include "game/scenes/BulletTemplates.h"
#include "game/stickmen/Bullet.h"
#include "game/combat/IDamageable.h"
#include "game/pool/PoolManager.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace stackshot::test {

// Records every hit it takes.
struct DamageProbe : engine::Component, IDamageable {
    std::vector<float> damages;
    void TakeDamage(float damage, engine::Vector3) override { damages.push_back(damage); }
};

// Counts light impacts without keeping a record, so a shot can be checked for allocations.
struct LightImpacts final : engine::HapticBackend {
    int count = 0;
    void Play(engine::HapticKind kind, bool) override { count += kind == engine::HapticKind::LightImpact; }
};

class BulletWorld : public ProgressionWorld {
protected:
    using ParticleType = ParticleManager::ParticleType;

    void SetUp() override {
        ProgressionWorld::SetUp();
        engine::Layers::SetName(10, "Target");
        engine::Layers::SetName(11, "Bullet");
        haptics = &rt->Service<engine::Haptics>().Use<LightImpacts>();
        Load();
        config->BulletSpeed = 10;
        config->BulletJumpPower = 1;
        config->BulletDisappearDelay = 0.5f;

        auto& managers = engine::GameObject::Create("Managers", nullptr, false);
        managers.AddComponent<HapticManager>();
        particles = &managers.AddComponent<ParticleManager>();
        for (int t = 0; t < ParticleManager::kParticleTypeCount; ++t) {
            ParticleManager::ParticleClass ring;
            ring.particleType = static_cast<ParticleType>(t);
            ring.particlePrefab = Effect();
            ring.poolCount = 2;
            particles->particleClasses.push_back(std::move(ring));
        }
        pools = &managers.AddComponent<PoolManager>();
        pools->pools.push_back({"Bullet", 4, BulletTemplate()});
        managers.SetActive(true);
        Frames(1);  // the rings are built on the first frame
    }

    // An inactive bullet from the pool, dressed for `type`, at `at`.
    Bullet& Loaded(Weapon::Types type, engine::Vector3 at = {}) {
        Bullet* b = pools->GetFromPool<Bullet>("Bullet", at, engine::Quaternion::Identity(), false);
        EXPECT_NE(b, nullptr);
        b->SetBulletType(type);
        return *b;
    }

    // A trigger box standing across the flight line at `z`.
    engine::GameObject& Wall(float z, const char* tag = "Untagged") {
        auto& go = engine::GameObject::Create("Wall", nullptr, false);
        go.SetTag(tag);
        go.transform().SetPosition({0, 0, z});
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.SetSize({4, 4, 1});
        box.SetIsTrigger(true);
        go.SetActive(true);
        return go;
    }

    // Copies of the type's ring now playing.
    int Playing(ParticleType type) const {
        int n = 0;
        for (auto& ref : particles->particleClasses[static_cast<int>(type)].particles)
            if (ref.Get() && ref.Get()->isPlaying()) ++n;
        return n;
    }
    int PlayingAny() const {
        int n = 0;
        for (int t = 0; t < ParticleManager::kParticleTypeCount; ++t) n += Playing(static_cast<ParticleType>(t));
        return n;
    }
    engine::ParticleSystem* PlayingCopy(ParticleType type) const {
        for (auto& ref : particles->particleClasses[static_cast<int>(type)].particles)
            if (ref.Get() && ref.Get()->isPlaying()) return ref.Get();
        return nullptr;
    }

    static engine::Template Effect() {
        return {"Effect", [](engine::Transform* parent) -> engine::GameObject& {
                    auto& go = engine::GameObject::Create("Effect", parent);
                    auto& ps = go.AddComponent<engine::ParticleSystem>();
                    ps.playOnAwake = false;
                    ps.looping = false;
                    ps.duration = 5;
                    ps.burstCount = 1;
                    ps.emissionRate = 0;
                    ps.startLifetime = 5;
                    return go;
                }};
    }

    LightImpacts* haptics = nullptr;
    ParticleManager* particles = nullptr;
    PoolManager* pools = nullptr;
};

}  // namespace stackshot::test
