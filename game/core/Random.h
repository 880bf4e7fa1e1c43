#pragma once
// The game's one source of chance (debris spin, piece scatter, coin flights),
// kept by the current runtime. It starts from a fixed seed, so a headless run
// repeats exactly; Seed() picks another sequence (the game seed, --seed).
#include <cstdint>

#include "engine/math/Vector.h"

namespace stackshot::Random {

float Range(float min, float max);          // uniform in min .. max
int Range(int min, int maxExclusive);       // uniform in min .. maxExclusive - 1; min when empty
engine::Vector3 InsideUnitSphere();         // uniform in the ball of radius 1
void Seed(uint32_t seed);

}  // namespace stackshot::Random
