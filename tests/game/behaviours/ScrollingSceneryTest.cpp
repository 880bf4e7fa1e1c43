// Scenery that keeps pace with the runner: each prop that falls behind comes
// back in front at its place in the repeating pattern, and the ground slides
// along under the runner.
#include <gtest/gtest.h>

#include "game/behaviours/ScrollingScenery.h"
#include "tests/game/behaviours/BehaviourFixture.h"

namespace stackshot::test {
namespace {

struct ScrollingSceneryTest : test::BehaviourFixture {
    engine::GameObject& runner = engine::GameObject::Create("Runner");
    engine::GameObject& root = engine::GameObject::Create("Scenery");
    ScrollingScenery& scenery = root.AddComponent<ScrollingScenery>();
    engine::GameObject& ground = engine::GameObject::Create("Ground", &root.transform());

    ScrollingSceneryTest() {
        scenery.follow = &runner.transform();
        scenery.ground = &ground.transform();
        scenery.length = 40;
        scenery.behind = 10;
        ground.transform().SetLocalPosition({0, -0.1f, 0});
        for (float z : {-10.0f, 5.0f, 29.5f}) {
            auto& prop = engine::GameObject::Create("Prop", &root.transform());
            prop.transform().SetLocalPosition({7, 0, z});
            scenery.props.push_back(&prop.transform());
        }
    }
    float PropZ(size_t i) const { return scenery.props[i]->localPosition().z; }
};

TEST_F(ScrollingSceneryTest, PropsThatFallBehindComeBackAheadAtTheirPlaceInThePattern) {
    struct Case {
        float runnerZ;
        float expected[3];  // the stretch is runnerZ - 10 .. runnerZ + 30
    };
    const Case cases[] = {
        {0, {-10, 5, 29.5f}},   // all in the stretch: none moves
        {16, {30, 45, 29.5f}},  // the first two are more than 10 behind
        {100, {110, 125, 109.5f}},
        {60, {70, 85, 69.5f}},  // going back (a restart) brings them back too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runnerZ);
        runner.transform().SetPosition({2, 0, c.runnerZ});
        Frames(1);
        for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(PropZ(i), c.expected[i]) << "prop " << i;
        EXPECT_FLOAT_EQ(scenery.props[0]->localPosition().x, 7) << "props keep their side";
        EXPECT_FLOAT_EQ(ground.transform().localPosition().z, c.runnerZ);
        EXPECT_FLOAT_EQ(ground.transform().localPosition().y, -0.1f);
        EXPECT_FLOAT_EQ(ground.transform().localPosition().x, 0) << "the ground follows along z only";
    }
}

}  // namespace
}  // namespace stackshot::test
