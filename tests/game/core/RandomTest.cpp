// The game's random source and the streams looks draw from: the same seed gives
// the same draws, and a stream never moves the game's own sequence.
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Runtime.h"
#include "game/core/Random.h"

namespace stackshot::test {
namespace {

std::vector<float> Draws(Random::Stream& s, int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) out.push_back(s.Range(0.0f, 1.0f));
    return out;
}

struct GameRandom : ::testing::Test {
    engine::Runtime rt;  // keeps the source
};

TEST_F(GameRandom, AStreamRepeatsForItsSeedAndPurposeAndDiffersOtherwise) {
    Random::Seed(7);
    Random::Stream a(1), again(1), otherPurpose(2);
    const std::vector<float> first = Draws(a, 8);
    EXPECT_EQ(Draws(again, 8), first);
    EXPECT_NE(Draws(otherPurpose, 8), first);
    Random::Seed(8);
    Random::Stream otherSeed(1);
    EXPECT_NE(Draws(otherSeed, 8), first);
    for (float v : first) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LT(v, 1.0f);
    }
}

TEST_F(GameRandom, DrawingFromAStreamLeavesTheGameSequenceAsItWas) {
    Random::Seed(3);
    const float expected[] = {Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f)};
    Random::Seed(3);
    EXPECT_EQ(Random::Range(0.0f, 1.0f), expected[0]);
    Random::Stream looks(1);
    Draws(looks, 100);
    EXPECT_EQ(Random::Range(0.0f, 1.0f), expected[1]);
    EXPECT_EQ(Random::Range(0.0f, 1.0f), expected[2]);
}

}  // namespace
}  // namespace stackshot::test
