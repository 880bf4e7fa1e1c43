#pragma once
// One live particle, and the "constant or random between two constants" value
// that start settings take.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

struct Particle {
    Vector3 position;  // in the system's simulation space
    Vector3 velocity;  // units per second, same space
    float age = 0;     // seconds since it was emitted
    float lifetime = 1;
    float size = 1;
    Color color;

    float NormalizedAge() const { return lifetime > 0 ? age / lifetime : 1; }
};

struct ParticleRange {
    float min = 0, max = 0;
    constexpr ParticleRange(float value = 0) : min(value), max(value) {}
    constexpr ParticleRange(float lo, float hi) : min(lo), max(hi) {}
    // `t` in 0..1 picks a value between min and max.
    constexpr float At(float t) const { return min + (max - min) * t; }
};

}  // namespace engine
