// The key an icon atlas is kept under changes with everything its pixels are
// made from (each entry's sprite and model, and how models are drawn), and
// only with that: the same book again finds its atlas.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/IconBook.h"
#include "engine/render/gl/IconAtlas.h"

namespace stackshot::test {
using namespace engine;
using namespace engine::gl;
namespace {

constexpr uint64_t kDrawing = 42;
constexpr Vector3 kTurned{0, 30, 0};

IconBook Book(const std::function<void(IconModel&)>& change = {}, const char* second = "gear") {
    IconModel axe{{{MeshKind::Box, Matrix4::Scale({1, 2, 1}), Color(1, 0, 0, 1)},
                   {MeshKind::Sphere, Matrix4::Translate({0, 1, 0}), Color(0, 1, 0, 1)}}};
    if (change) change(axe);
    IconBook book;
    book.Add("axe", axe);
    book.Add(second, {{{MeshKind::Cylinder, Matrix4::Identity(), Color::White()}}});
    return book;
}

TEST(IconAtlasKey, EveryInputOfThePixelsChangesTheKeyAndNothingElseDoes) {
    const uint64_t key = IconAtlas::Key(Book(), kDrawing);
    EXPECT_EQ(IconAtlas::Key(Book(), kDrawing), key) << "the same book again";
    EXPECT_NE(IconAtlas::Key(Book(), kDrawing + 1), key) << "another drawing";
    EXPECT_NE(IconAtlas::Key(Book({}, "gears"), kDrawing), key) << "another sprite name";
    struct Case {
        const char* what;
        std::function<void(IconModel&)> change;
    };
    const Case cases[] = {
        {"a part's colour", [](IconModel& m) { m.parts[1].color.b = 0.5f; }},
        {"a part's place", [](IconModel& m) { m.parts[0].model(1, 3) = 0.25f; }},
        {"a part's mesh", [](IconModel& m) { m.parts[0].mesh = MeshKind::Capsule; }},
        {"the turn", [](IconModel& m) { m.turn = Quaternion::Euler(kTurned); }},
        {"a part more", [](IconModel& m) { m.parts.push_back(m.parts[0]); }},
    };
    for (const Case& c : cases) EXPECT_NE(IconAtlas::Key(Book(c.change), kDrawing), key) << c.what;
}

}  // namespace
}  // namespace stackshot::test
