// The baked font atlas kept in a cache file: a later run takes exactly the same
// atlas from it, and a file that is not this font's bake, or not whole, is
// baked over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/gl/FontAtlas.h"
#include "tests/support/Process.h"

namespace stackshot::test {
using namespace engine;
using namespace engine::gl;
namespace {

// Values are compared for equality, not nearness, so a number that loses precision on its way
// through the file fails here. The sizes are asserted first, because an atlas of another size has
// no pixels worth comparing. An ASSERT leaves only this helper, and the calling test goes on.
void ExpectSame(const FontAtlas& a, const FontAtlas& b) {
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    EXPECT_TRUE(a.pixels() == b.pixels());
    EXPECT_EQ(a.ascent(), b.ascent());
    EXPECT_EQ(a.lineHeight(), b.lineHeight());
    for (uint32_t cp = 0; cp < 300; ++cp) {
        const Glyph &x = a.Find(cp), &y = b.Find(cp);
        EXPECT_EQ(x.advance, y.advance) << cp;
        EXPECT_EQ(x.x0, y.x0) << cp;
        EXPECT_EQ(x.y1, y.y1) << cp;
        EXPECT_EQ(x.u1, y.u1) << cp;
        EXPECT_EQ(x.v0, y.v0) << cp;
        EXPECT_EQ(x.visible, y.visible) << cp;
    }
    EXPECT_EQ(a.Kerning('A', 'V'), b.Kerning('A', 'V'));
    // Equal kerning alone would also hold if both atlases had lost their pairs and gave 0, so the
    // pair must be a real one.
    EXPECT_NE(a.Kerning('A', 'V'), 0) << "a pair the font kerns";
}

struct FontAtlasCacheTest : ::testing::Test {
    std::string dir = test::MakeTempDir("font-cache");
    // Nothing in the fixture makes "deeper", so the first bake has to create the directory before
    // it can keep its file.
    std::string cache = dir + "/deeper/atlas.bin";
    // Baked without a cache path, so it is a reference that no cache file can have influenced.
    FontAtlas baked{FontAtlas::kDefaultPath};
};

TEST_F(FontAtlasCacheTest, TheSecondRunTakesTheFirstRunsBake) {
    const FontAtlas first(FontAtlas::kDefaultPath, cache);
    EXPECT_FALSE(first.fromCache());
    ASSERT_TRUE(std::filesystem::exists(cache));
    const FontAtlas second(FontAtlas::kDefaultPath, cache);
    EXPECT_TRUE(second.fromCache());
    ExpectSame(second, baked);
}

TEST_F(FontAtlasCacheTest, AFileThatIsNotThisFontsBakeIsBakedOver) {
    { const FontAtlas made(FontAtlas::kDefaultPath, cache); }
    // Taken while the file is good: the foreign file below gets the same length, so its length
    // cannot be what gives it away.
    const auto size = std::filesystem::file_size(cache);
    std::string bytes = test::ReadFile(cache);
    struct Case {
        const char* what;
        std::string text;
    };
    std::string otherKey = bytes, otherPixel = bytes;
    // Flipping one bit gives a different byte whatever was there, while the length stays right.
    otherKey[10] = static_cast<char>(otherKey[10] ^ 1);
    otherPixel[bytes.size() - 1000] = static_cast<char>(otherPixel[bytes.size() - 1000] ^ 1);
    const Case cases[] = {
        {"empty", ""},
        {"cut short", bytes.substr(0, bytes.size() / 2)},
        {"one byte longer", bytes + "x"},
        {"made from other font bytes", otherKey},
        {"a pixel changed", otherPixel},
        {"another program's file", std::string(size, 'S')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils the good file that the case before left behind, which is why the loop
        // ends by checking that the exact bytes are back.
        test::WriteFile(cache, c.text);
        const FontAtlas atlas(FontAtlas::kDefaultPath, cache);
        EXPECT_FALSE(atlas.fromCache());
        ExpectSame(atlas, baked);
        EXPECT_TRUE(test::ReadFile(cache) == bytes) << "the bake was kept again";
    }
}

TEST_F(FontAtlasCacheTest, ACacheThatCannotBeWrittenOnlyCostsTheBake) {
    // A plain file stands where the cache path needs a directory, so neither the directory nor the
    // cache file can be made.
    test::WriteFile(dir + "/file", "");
    const FontAtlas atlas(FontAtlas::kDefaultPath, dir + "/file/atlas.bin");  // under a file: no directory
    EXPECT_FALSE(atlas.fromCache());
    ExpectSame(atlas, baked);
}

}  // namespace
}  // namespace stackshot::test
