#pragma once
// The main scene's pools and feedback services: the object pools with every
// pool name the game asks for, the sound table, vibrations, pooled effects and
// particle rings. Templates are code; each has its own function so that a
// better one can take its place.
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Template.h"
#include "game/feedback/ParticleManager.h"

namespace engine {
class Transform;
}

namespace stackshot {

// Copies of each particle ring (a hit effect), so at most this many of one kind
// stick to one object at once.
inline constexpr int kHitEffectCopies = 4;
// The kinds of hit effect that stick to what they hit (axe, spear, arrow,
// shuriken): a copy stays below the object until it is played elsewhere, so one
// object may hold copies of every kind the tower's weapons went through.
inline constexpr int kStickingHitEffectKinds = 4;

namespace Templates {

// Stand-ins until the real objects exist: a small plain mesh each.
engine::Template Bullet();
engine::Template Stickman();
engine::Template Domino();
engine::Template WeaponEvolveObjectPiece();

// The floating money label ("PlusMoneyFX").
engine::Template PlusMoneyFX();

// A pooled one-shot burst that switches its object off once its particles are
// gone, and so returns to its pool.
struct Burst {
    std::string name;
    engine::Color color;
    int count = 12;         // particles, all at once
    float speed = 4;        // units per second, up to
    float lifetime = 0.5f;  // seconds, up to
    float size = 0.25f;     // up to
    float gravity = 0;      // times the gravity of the world
};
engine::Template PooledBurst(const Burst& look);

// A copy of a particle ring: plays only when asked and stays on afterwards.
engine::Template RingBurst(ParticleManager::ParticleType type);

}  // namespace Templates

// A "PoolManager" under `managers`, holding every pool the game asks for.
void BuildPools(engine::Transform& managers);

// "AudioManager" (with its source and a sound for every Audio value, clips from
// the main asset database), "HapticManager", "VFXManager" and "ParticleManager"
// (a ring for every particle type) under `managers`.
void BuildFeedback(engine::Transform& managers);

}  // namespace stackshot
