// Filled images show exactly their fill amount of the rect: the cut of
// horizontal and vertical fills, and the area and side of radial ones.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/gl/QuadBatch.h"
#include "engine/render/gl/UiPainter.h"
#include "engine/runtime/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace stackshot::test {
using namespace engine;
using namespace engine::gl;
namespace {

constexpr Rect kRect{100, 50, 200, 80};

TEST(RenderUiFill, LinearFillsKeepThePartNearTheirOrigin) {
    Runtime rt;
    rt.scenes().SetBuildList({"Main"});
    rt.scenes().LoadScene("Main");
    Image& image = GameObject::Create("Bar").AddComponent<Image>();
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        Rect shown;
    };
    const Case cases[] = {
        {FillMethod::None, 0, 0.25f, kRect},
        {FillMethod::Horizontal, 0, 0.25f, {100, 50, 50, 80}},
        {FillMethod::Horizontal, 1, 0.25f, {250, 50, 50, 80}},
        {FillMethod::Vertical, 0, 0.5f, {100, 50, 200, 40}},
        {FillMethod::Vertical, 1, 0.25f, {100, 110, 200, 20}},
        {FillMethod::Horizontal, 0, 0, {100, 50, 0, 80}},
    };
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.SetFillAmount(c.amount);
        EXPECT_EQ(FilledPart(image, kRect), c.shown) << static_cast<int>(c.method) << " origin " << c.origin;
    }
}

// Area and centroid of the triangles painted.
struct Coverage {
    float area = 0;
    Vector2 centroid;
};

Coverage Covered(const QuadBatch& batch) {
    Coverage c;
    Vector2 moment;
    const auto v = batch.vertices();
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        const float a =
            0.5f * std::fabs((v[i + 1].x - v[i].x) * (v[i + 2].y - v[i].y) - (v[i + 2].x - v[i].x) * (v[i + 1].y - v[i].y));
        c.area += a;
        moment += Vector2{v[i].x + v[i + 1].x + v[i + 2].x, v[i].y + v[i + 1].y + v[i + 2].y} * (a / 3);
    }
    if (c.area > 0) c.centroid = moment / c.area;
    return c;
}

TEST(RenderUiFill, RadialFillsCoverTheirSliceOfTheRectOnTheRightSide) {
    const float area = kRect.width * kRect.height;  // 200 x 80, centre (200, 90)
    struct Case {
        float amount;
        int origin;
        bool clockwise;
        float covered;
        float side;  // which way the covered part lies from the centre along x (0: both)
    };
    const Case cases[] = {
        {0.25f, 0, true, area / 4, 1},        // the top-right quarter
        {0.5f, 1, false, area / 2, 1},        // bottom round to top through the right
        {0.75f, 0, false, area * 3 / 4, -1},  // three quarters, the right-top one left out
        // 72 degrees from the top: past the corner at 68.2 degrees, so two triangles:
        // to the corner 100 x 40 / 2, then 100 x (40 - 100 tan 18°) / 2.
        {0.2f, 0, true, 2000 + 50 * (40 - 100 * std::tan(18 * Mathf::Deg2Rad)), 1},
        // 36 degrees from the bottom towards the left: 40 x 40 tan 36° / 2.
        {0.1f, 1, true, 800 * std::tan(36 * Mathf::Deg2Rad), -1},
        {1.0f, 0, true, area, 0},
        {0.0f, 0, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " from " << (c.origin ? "bottom" : "top")
                                        << (c.clockwise ? " clockwise" : " anticlockwise"));
        QuadBatch batch;
        PaintRadialFill(batch, kRect, c.amount, c.origin, c.clockwise, Color::White(), 0);
        const Coverage cov = Covered(batch);
        EXPECT_NEAR(cov.area, c.covered, 0.5f);
        if (c.side != 0) {
            EXPECT_GT((cov.centroid.x - kRect.Center().x) * c.side, 1.0f);
        }
    }
}

}  // namespace
}  // namespace stackshot::test
