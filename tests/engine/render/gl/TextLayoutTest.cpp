// Text laid out with the real font: where each anchor puts the block, where
// lines break, and what happens with a font that cannot be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/render/gl/FontAtlas.h"
#include "engine/render/gl/TextLayout.h"

namespace stackshot::test {
using namespace engine;
using namespace engine::gl;
namespace {

struct Bounds {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};

Bounds Of(const TextLayout& layout) {
    Bounds b;
    for (const GlyphQuad& q : layout.quads()) {
        b.x0 = std::min(b.x0, q.x0);
        b.y0 = std::min(b.y0, q.y0);
        b.x1 = std::max(b.x1, q.x1);
        b.y1 = std::max(b.y1, q.y1);
    }
    return b;
}

struct TextLayoutTest : ::testing::Test {
    static void SetUpTestSuite() { font = std::make_unique<FontAtlas>(); }
    static void TearDownTestSuite() { font.reset(); }
    static std::unique_ptr<FontAtlas> font;
    TextLayout layout;
};
std::unique_ptr<FontAtlas> TextLayoutTest::font;

TEST_F(TextLayoutTest, EachAnchorPutsTheBlockAgainstItsSideOfTheBox) {
    const Rect box{100, 200, 600, 300};
    const float size = 40;
    // Glyph quads carry the distance field's padding around the ink, so edges
    // sit within this much of the box's.
    const float slack = size * 0.3f;
    for (int a = 0; a <= static_cast<int>(TextAnchor::LowerRight); ++a) {
        const auto anchor = static_cast<TextAnchor>(a);
        SCOPED_TRACE(a);
        layout.Layout(*font, "Level 12", size, anchor, box, true);
        ASSERT_EQ(layout.quads().size(), 7u);  // the space draws nothing
        const Bounds b = Of(layout);
        const int column = a % 3, row = a / 3;
        if (column == 0) {
            EXPECT_NEAR(b.x0, box.x, slack);
        }
        if (column == 1) {
            EXPECT_NEAR((b.x0 + b.x1) * 0.5f, box.x + box.width * 0.5f, size * 0.05f);
        }
        if (column == 2) {
            EXPECT_NEAR(b.x1, box.x + box.width, slack);
        }
        if (row == 0) {
            EXPECT_NEAR(b.y1, box.y + box.height, slack);
        }
        if (row == 1) {
            EXPECT_NEAR((b.y0 + b.y1) * 0.5f, box.y + box.height * 0.5f, size * 0.15f);
        }
        if (row == 2) {
            EXPECT_NEAR(b.y0, box.y, slack);
        }
    }
}

TEST_F(TextLayoutTest, WrapsBetweenWordsThatOverflowAndAlwaysAtNewlines) {
    const float size = 40;
    struct Case {
        const char* text;
        float width;
        bool wrap;
        int lines;
    };
    const Case cases[] = {
        {"ONE TWO THREE", 1000, true, 1}, {"ONE TWO THREE", 170, true, 3},   // room for one word a line
        {"ONE TWO THREE", 170, false, 1}, {"ONE TWO  THREE", 300, true, 2},  // "ONE TWO" fits, a run of spaces breaks once
        {"ONE\nTWO", 1000, false, 2},     {"UNBREAKABLEWORD", 50, true, 1},  // a word wider than the box stays whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" in " << c.width);
        const Rect box{0, 0, c.width, 400};
        layout.Layout(*font, c.text, size, TextAnchor::UpperLeft, box, c.wrap);
        EXPECT_EQ(layout.lineCount(), c.lines);
        if (c.wrap && c.lines > 1) {
            EXPECT_LE(Of(layout).x1, c.width + size * 0.3f);
        }
    }
}

TEST_F(TextLayoutTest, ReadsUtf8AndDrawsUnknownOrBrokenCharactersAsQuestionMarks) {
    layout.Layout(*font, "Ü\xE2\x82\xAC\xFFz", 20, TextAnchor::MiddleCenter, {}, false);  // Ü, €, a stray byte, z
    ASSERT_EQ(layout.quads().size(), 4u);
    const Glyph& question = font->Find('?');
    auto isQuestion = [&](const GlyphQuad& q) { return q.u0 == question.u0 && q.v0 == question.v0; };
    EXPECT_FALSE(isQuestion(layout.quads()[0]));
    EXPECT_TRUE(isQuestion(layout.quads()[1]));
    EXPECT_TRUE(isQuestion(layout.quads()[2]));
    EXPECT_FALSE(isQuestion(layout.quads()[3]));
}

TEST(RenderFontAtlas, AFontThatCannotBeReadNamesItsPath) {
    try {
        FontAtlas font("/nonexistent/fonts/Missing.ttf");
        FAIL() << "no error";
    } catch (const FontError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/fonts/Missing.ttf"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace stackshot::test
