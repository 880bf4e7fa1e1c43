// The mipmap levels made on the CPU: each texel is the rounded mean of each
// row's pair, then of the two rows (the order and rounding llvmpipe's own
// mipmaps have, which the pictures depend on), channel by channel, and sizes
// halve as the driver's do.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/gl/MipChain.h"

namespace stackshot::test {
using namespace engine::gl;
namespace {

struct Case {
    const char* what;
    int width, height, channels;
    std::vector<uint8_t> level, expected;
};

TEST(MipChain, EachTexelIsTheMeanOfItsRowsMeansRoundedUp) {
    const Case cases[] = {
        // Rows (0, 1) and (0, 3): row means 1 and 2, then 2. The mean of all four
        // rounded once, or columns first, gives 1.
        {"rows first, each rounded", 2, 2, 1, {0, 1, 0, 3}, {2}},
        {"full values do not overflow", 2, 2, 1, {255, 255, 255, 255}, {255}},
        {"channels apart", 2, 2, 4, {10, 0, 255, 1, 20, 0, 255, 0, 30, 0, 0, 0, 40, 0, 0, 0}, {25, 0, 128, 1}},
        {"side by side", 4, 2, 1, {0, 2, 100, 100, 2, 4, 50, 50}, {2, 75}},
        {"one texel wide: along its height only", 1, 4, 1, {0, 1, 9, 9}, {1, 9}},
        {"one texel high: along its width only", 4, 1, 1, {0, 1, 9, 8}, {1, 9}},
        {"odd sizes round down and drop the last row and column", 3, 3, 1, {4, 4, 99, 4, 4, 99, 99, 99, 99}, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> out{7, 7, 7};  // what was there before goes
        HalveLevel(c.level, c.width, c.height, c.channels, out);
        EXPECT_EQ(out, c.expected);
    }
}

}  // namespace
}  // namespace stackshot::test
