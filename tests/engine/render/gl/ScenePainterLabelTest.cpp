// World labels: a label with a width to keep to is drawn no wider, and one
// turned to the camera is drawn in front of the sign it is written on, so
// neither end dips behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/render/RenderList.h"
#include "engine/render/gl/FontAtlas.h"
#include "engine/render/gl/QuadBatch.h"
#include "engine/render/gl/ScenePainter.h"

namespace stackshot::test {
using namespace engine;
using namespace engine::gl;
namespace {

struct ScenePainterLabel : ::testing::Test {
    static void SetUpTestSuite() { font = std::make_unique<FontAtlas>(); }
    static void TearDownTestSuite() { font.reset(); }
    static std::unique_ptr<FontAtlas> font;

    TextItem Label(const char* text, float maxWidth, bool faceCamera) {
        TextItem t;
        t.position = {0, 0, 0};
        t.scale = {1, 1, 1};
        t.text = text;
        t.lineHeight = 1;
        t.maxWidth = maxWidth;
        t.faceCamera = faceCamera;
        return t;
    }
    static float Width(const QuadBatch& b) {
        float x0 = 1e9f, x1 = -1e9f;
        for (const QuadVertex& v : b.vertices()) {
            x0 = std::min(x0, v.x);
            x1 = std::max(x1, v.x);
        }
        return x1 - x0;
    }
};
std::unique_ptr<FontAtlas> ScenePainterLabel::font;

TEST_F(ScenePainterLabel, AWidthToKeepToShrinksOnlyTheTextThatIsWider) {
    ScenePainter painter(*font);
    QuadBatch free, kept, shortText;
    painter.PaintLabel(Label("+12 STICKMAN", 0, false), Quaternion::Identity(), free);
    painter.PaintLabel(Label("+12 STICKMAN", 4, false), Quaternion::Identity(), kept);
    painter.PaintLabel(Label("+1", 4, false), Quaternion::Identity(), shortText);
    ASSERT_GT(Width(free), 4.5f);
    // Glyph quads carry a margin round the ink: a little over the width is the margin.
    EXPECT_LT(Width(kept), 4.6f);
    QuadBatch shortFree;
    painter.PaintLabel(Label("+1", 0, false), Quaternion::Identity(), shortFree);
    EXPECT_FLOAT_EQ(Width(shortText), Width(shortFree));
}

TEST_F(ScenePainterLabel, ALabelTurnedToTheCameraIsDrawnNearerItByItsReach) {
    ScenePainter painter(*font);
    // The camera looks along +z from behind the label, turned 40 degrees to the side.
    const Quaternion camera = Quaternion::Euler(0, 40, 0);
    QuadBatch b;
    painter.PaintLabel(Label("RANGE", 0, true), camera, b);
    const Vector3 forward = camera * Vector3::Forward();
    // Every corner of the label lies on the camera's side of the label's spot.
    for (const QuadVertex& v : b.vertices()) EXPECT_LT(Vector3::Dot({v.x, v.y, v.z}, forward), 0.0f);
}

}  // namespace
}  // namespace stackshot::test
