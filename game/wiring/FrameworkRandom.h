#pragma once
// The framework's random picks, kept by the current runtime. They start from
// the same fixed seed as the game's chance until the host seeds both from the
// game seed, so every run repeats.
#include <cstdint>

namespace stackshot::framework {

// Uniform in 0 .. count - 1; count must be positive.
int RandomIndex(int count);
void SeedRandom(uint32_t seed);

}  // namespace stackshot::framework
