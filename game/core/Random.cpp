#include "game/core/Random.h"

#include <random>

#include "engine/runtime/Runtime.h"

namespace stackshot::Random {
namespace {
constexpr uint32_t kDefaultSeed = 1;

// One per runtime, so two games in one process draw their own sequences.
struct Chance {
    std::mt19937 generator{kDefaultSeed};
};

std::mt19937& Generator() { return engine::Runtime::Get<Chance>().generator; }
}  // namespace

float Range(float min, float max) {
    if (!(max > min)) return min;
    return std::uniform_real_distribution<float>(min, max)(Generator());
}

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

void Seed(uint32_t seed) { Generator().seed(seed); }

}  // namespace stackshot::Random
