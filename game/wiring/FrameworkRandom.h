#pragma once
// The framework's random picks. Seeded from the system at start; Seed() makes a
// run repeatable (tests, recorded runs).
#include <cstdint>

namespace stackshot::framework {

// Uniform in 0 .. count - 1; count must be positive.
int RandomIndex(int count);
void SeedRandom(uint32_t seed);

}  // namespace stackshot::framework
