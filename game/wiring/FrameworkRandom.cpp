#include "game/wiring/FrameworkRandom.h"

#include <random>

#include "engine/runtime/Runtime.h"

namespace stackshot::framework {
namespace {
// One per runtime; apart from the game's chance, so a pick here never shifts
// the sequence there.
struct Picks {
    std::mt19937 generator{1};
};

std::mt19937& Generator() { return engine::Runtime::Get<Picks>().generator; }
}  // namespace

int RandomIndex(int count) { return std::uniform_int_distribution<int>(0, count - 1)(Generator()); }
void SeedRandom(uint32_t seed) { Generator().seed(seed); }

}  // namespace stackshot::framework
