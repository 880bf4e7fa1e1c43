/*
 * Fills one ring of particle copies per configured entry in Start, then serves play requests from
 * them. A request finds the ring of its type, takes the copy at the ring's cursor, places it and
 * restarts it, and may leave it attached to another object. Such a copy can be destroyed along
 * with that object, so the rings hold Refs and check them at each use. Until Start has built the
 * rings, a request finds no copy and only logs an error.
 */
#include "game/feedback/ParticleManager.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace stackshot {

using engine::ParticleSystem;

const char* ParticleManager::ToString(ParticleType type) {
    switch (type) {
        case ParticleType::AmphoraHit: return "AmphoraHit";
        case ParticleType::Grinder: return "Grinder";
        case ParticleType::StoneHit: return "StoneHit";
        case ParticleType::AxeHit: return "AxeHit";
        case ParticleType::SpearHit: return "SpearHit";
        case ParticleType::ArrowHit: return "ArrowHit";
        case ParticleType::ShurikenHit: return "ShurikenHit";
        case ParticleType::BulletHit: return "BulletHit";
        case ParticleType::RocketHit: return "RocketHit";
        case ParticleType::LaserHit: return "LaserHit";
    }
    // Reached only by a value outside the list. NextParticle appends the result to a std::string,
    // so it must not be null.
    return "";
}

void ParticleManager::ParticleClass::Init(engine::Transform& parent) {
    container_ = &parent;
    particles.clear();
    // A negative count cast to size_t would ask for an enormous reservation; the loop below makes
    // no copies for it either.
    if (poolCount > 0) particles.reserve(static_cast<size_t>(poolCount));
    // A failed build is left out, so a ring can hold fewer than poolCount copies.
    for (int k = 0; k < poolCount; ++k)
        if (ParticleSystem* copy = Build()) particles.emplace_back(copy);
    i = 0;
}

ParticleSystem* ParticleManager::ParticleClass::Build() {
    if (!particlePrefab || !container_) {
        engine::Log::Error("ParticleManager: ring \"" + name + "\" has no template");
        return nullptr;
    }
    engine::GameObject& copy = engine::Instantiate(particlePrefab, container_);
    if (auto* particle = copy.GetComponent<ParticleSystem>()) return particle;
    engine::Log::Error("ParticleManager: the template of ring \"" + name + "\" has no particle system on its root");
    // A copy that cannot play is destroyed again, so it does not stay behind under the container.
    engine::GameObject::Destroy(copy);
    return nullptr;
}

ParticleSystem* ParticleManager::ParticleClass::GetParticle() {
    if (particles.empty()) return nullptr;
    // The cursor is a public field, so a value outside the ring starts over at 0 before it is used
    // as an index.
    if (i < 0 || static_cast<size_t>(i) >= particles.size()) i = 0;
    engine::Ref<ParticleSystem>& entry = particles[static_cast<size_t>(i)];
    ParticleSystem* particle = entry.Get();
    // Gone (or going) with an object it followed: a fresh copy takes its place.
    if (!particle || particle->gameObject().IsDestroying()) {
        particle = Build();
        // If the rebuild failed, the slot now holds null and is tried again when the cursor next
        // comes round.
        entry = particle;
    }
    // With 3 copies the cursor runs 0, 1, 2, 0, so the copy handed out is the one that has waited
    // longest.
    i = (i + 1) % static_cast<int>(particles.size());
    return particle;
}

void ParticleManager::Awake() { RegisteredInstance<ParticleManager>::Set(this); }

void ParticleManager::Start() {
    auto& container = engine::GameObject::Create("Particles", &transform());
    size_t copies = 0;
    for (ParticleClass& ring : particleClasses) {
        ring.Init(container.transform());
        copies += ring.particles.size();
    }
    // Restart brings a copy back under the manager itself: room for all of them.
    transform().ReserveChildren(static_cast<size_t>(transform().childCount()) + copies);
}

ParticleManager::ParticleClass* ParticleManager::GetParticleClass(ParticleType particleType) {
    // The returned pointer goes into particleClasses, so adding or removing rings makes it
    // invalid.
    for (ParticleClass& ring : particleClasses)
        if (ring.particleType == particleType) return &ring;
    return nullptr;
}

// Every type that is played needs a ring with at least one copy.
ParticleSystem* ParticleManager::NextParticle(ParticleType particleType) {
    ParticleClass* ring = GetParticleClass(particleType);
    ParticleSystem* particle = ring ? ring->GetParticle() : nullptr;
    // A missing ring, an empty ring and a failed rebuild all arrive here as null.
    if (!particle) engine::Log::Error(std::string("ParticleManager: no particle to play for ") + ToString(particleType));
    return particle;
}

void ParticleManager::PlayParticle(ParticleType particleType, engine::Vector3 worldPosition, engine::Transform* parent) {
    ParticleSystem* particle = NextParticle(particleType);
    if (!particle) return;
    // Placed before Restart, so the copy is already in position when it begins to emit.
    particle->transform().SetPosition(worldPosition);
    Restart(*particle, parent);
}

void ParticleManager::PlayParticle(ParticleType particleType, engine::Vector3 worldPosition,
                                   engine::Quaternion worldRotation, engine::Transform* parent) {
    ParticleSystem* particle = NextParticle(particleType);
    if (!particle) return;
    particle->transform().SetPosition(worldPosition);
    particle->transform().SetRotation(worldRotation);
    Restart(*particle, parent);
}

// Taken back under the manager before it starts, then handed to the parent it
// follows; a copy still playing starts over.
void ParticleManager::Restart(ParticleSystem& particle, engine::Transform* parent) {
    particle.transform().SetParent(&transform(), true);
    particle.gameObject().SetActive(true);
    // Clearing also removes particles left from the last play, which would otherwise live on
    // beside the new ones.
    particle.Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    particle.Play(true);
    if (parent) particle.transform().SetParent(parent, true);
}

}  // namespace stackshot
