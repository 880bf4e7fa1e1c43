/*
 * Takes Rotator objects from layout JSON to running scene objects. The fixture registers the
 * behaviour kinds in its runtime, then Load hands one object's JSON to the layout helper. Bad data
 * must be refused during that load, while good data is built under a root transform through the
 * placed object's own type and then stepped.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/scene/Transform.h"
#include "game/levels/LevelLayout.h"
#include "game/scenes/BehaviourKinds.h"
#include "game/behaviours/ObjectRotator.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/RefusedLoad.h"
#include "tests/game/behaviours/BehaviourFixture.h"

namespace stackshot::test {
namespace {

struct UtilKindsTest : test::BehaviourFixture {
    stackshot::test::LayoutFiles layouts;

    // The kinds are registered before any test loads a layout, since the reader finds \"Rotator\"
    // among the registered kinds.
    UtilKindsTest() { RegisterBehaviourTrackKinds(); }
    const LevelLayout& Load(const std::string& object) { return layouts.Load("Props", object); }
};

// Each object has a single fault, so the field path in the error can only come from that one. The
// last case shows that a misspelt key is refused instead of being ignored and leaving the default
// speed.
TEST_F(UtilKindsTest, BadRotatorDataFailsAtLoadWithOneLineNamingTheObjectAndField) {
    struct Case {
        const char* object;
        const char* field;
    } cases[] = {
        {R"({"kind": "Rotator", "name": "Sign", "axis": [0, 0, 0]})", "objects[0].axis"},
        {R"({"kind": "Rotator", "name": "Sign", "size": 0})", "objects[0].size"},
        {R"({"kind": "Rotator", "name": "Sign", "height": -1})", "objects[0].height"},
        {R"({"kind": "Rotator", "name": "Sign", "sped": 40})", "objects[0].sped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        test::ExpectRefused([&] { Load(c.object); }, {"Props.json", c.field});
    }
}

TEST_F(UtilKindsTest, ARotatorsSignSpinsAtItsSpeedWhileItsPostStands) {
    const LevelLayout& layout =
        Load(R"({"kind": "Rotator", "name": "Sign", "position": [2, 0, 40], "axis": [0, 0, 1], "speed": 80})");
    auto& root = engine::GameObject::Create("Environment").transform();
    const PlacedObject& placed = layout.objects.front();
    placed.type->build(placed, root);
    ASSERT_EQ(root.childCount(), 1);
    engine::Transform& prop = root.GetChild(0);
    auto* rotator = prop.gameObject().GetComponentInChildren<ObjectRotator>();
    ASSERT_NE(rotator, nullptr);
    // The rotator must sit below the placed object, not on it; otherwise the whole prop would turn
    // with the sign.
    EXPECT_NE(&rotator->transform(), &prop);
    Frames(4);  // half a second
    // Half a second at 80 degrees per second gives 40 about z, while the parent keeps its zero
    // rotation and its position from the layout.
    EXPECT_NEAR(rotator->transform().localEulerAngles().z, 40, 0.05f);
    EXPECT_EQ(prop.localEulerAngles(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(prop.localPosition(), (engine::Vector3{2, 0, 40}));
}

}  // namespace
}  // namespace stackshot::test
