#include "game/core/Random.h"

#include <random>

#include "engine/runtime/Runtime.h"

namespace stackshot::Random {
namespace {
constexpr uint32_t kDefaultSeed = 1;

// One per runtime, so two games in one process draw their own sequences.
struct Chance {
    std::mt19937 generator{kDefaultSeed};
    uint32_t seed = kDefaultSeed;  // what the streams start from
};

Chance& Current() { return engine::Runtime::Get<Chance>(); }
std::mt19937& Generator() { return Current().generator; }

// Spreads seed and purpose over all 32 bits, so that neighbouring purposes
// start far apart.
uint32_t Mix(uint32_t seed, uint32_t purpose) {
    uint32_t h = (seed * 0x9e3779b1u) ^ ((purpose + 0x7f4a7c15u) * 0x85ebca77u);
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

float Uniform(std::mt19937& generator, float min, float max) {
    if (!(max > min)) return min;
    return std::uniform_real_distribution<float>(min, max)(generator);
}
}  // namespace

float Range(float min, float max) { return Uniform(Generator(), min, max); }

int Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Generator());
}

engine::Vector3 InsideUnitSphere() {
    // Rejection keeps the points uniform in the ball.
    for (;;) {
        const engine::Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
    }
}

void Seed(uint32_t seed) {
    Chance& chance = Current();
    chance.generator.seed(seed);
    chance.seed = seed;
}

Stream::Stream(uint32_t purpose) : generator_(Mix(Current().seed, purpose)) {}

float Stream::Range(float min, float max) { return Uniform(generator_, min, max); }

}  // namespace stackshot::Random
