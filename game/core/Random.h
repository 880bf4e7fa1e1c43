#pragma once
// The game's one source of chance (debris spin, piece scatter, coin flights),
// kept by the current runtime. It starts from a fixed seed, so a headless run
// repeats exactly; Seed() picks another sequence (the game seed, --seed). Looks
// that want chance of their own
// (scenery, shakes) take a Stream: seeded from the same seed, but drawing from
// it leaves the game's sequence, and so its play, as it was.
#include <cstdint>
#include <random>

#include "engine/math/Vector.h"

namespace stackshot::Random {

float Range(float min, float max);     // uniform in min .. max
int Range(int min, int maxExclusive);  // uniform in min .. maxExclusive - 1; min when empty
engine::Vector3 InsideUnitSphere();    // uniform in the ball of radius 1
void Seed(uint32_t seed);

// A sequence of its own, from the current runtime's game seed at its making
// and `purpose` (a different purpose, a different sequence).
class Stream {
public:
    explicit Stream(uint32_t purpose);
    float Range(float min, float max);  // uniform in min .. max

private:
    std::mt19937 generator_;
};

}  // namespace stackshot::Random
