#include "game/wiring/FrameworkRandom.h"

#include <random>

namespace stackshot::framework {
namespace {
std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
}  // namespace

int RandomIndex(int count) { return std::uniform_int_distribution<int>(0, count - 1)(Generator()); }
void SeedRandom(uint32_t seed) { Generator().seed(seed); }

}  // namespace stackshot::framework
