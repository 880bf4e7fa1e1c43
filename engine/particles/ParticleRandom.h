#pragma once
// A small seeded generator (xorshift32) so that an effect emits the same
// particles every time it plays from the same seed.
#include <cstdint>

namespace engine {

class ParticleRandom {
public:
    explicit ParticleRandom(uint32_t seed = 1) { Seed(seed); }
    void Seed(uint32_t seed) { state_ = seed ? seed : 0x9E3779B9u; }  // 0 would stick at 0
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [0, 1).
    float Next01() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }

private:
    uint32_t state_ = 1;
};

}  // namespace engine
