// The layer names and the layout kinds belong to a runtime: what one runtime's
// boot registers, another does not see, and a layout read in one runtime still
// builds in another (the level checks build each level in a runtime of its own).
#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "game/boot/Boot.h"
#include "game/levels/LevelLayout.h"

namespace stackshot::test {
namespace {
using engine::Layers;
using engine::Runtime;

TEST(RegistriesPerRuntime, ARuntimeSeesOnlyTheLayerNamesAndKindsItsOwnBootRegistered) {
    Runtime booted;
    RegisterLayersAndKinds();
    ASSERT_EQ(Layers::NameToLayer("Gate"), 9);
    ASSERT_NE(LayoutKinds::Find("Obstacle"), nullptr);
    {
        Runtime fresh;
        EXPECT_EQ(Layers::NameToLayer("Gate"), -1) << "the other runtime's layer names leaked";
        EXPECT_EQ(Layers::NameToLayer("Default"), 0) << "the engine's own names are there from the start";
        EXPECT_EQ(LayoutKinds::Find("Obstacle"), nullptr) << "the other runtime's kinds leaked";
        Layers::SetName(9, "Renamed");
        RegisterLayersAndKinds();
        EXPECT_EQ(Layers::NameToLayer("Gate"), 9);
        EXPECT_NE(LayoutKinds::Find("Obstacle"), nullptr);
    }
    EXPECT_EQ(Layers::LayerToName(9), "Gate");
}

TEST(RegistriesPerRuntime, AnObjectReadInOneRuntimeBuildsInAnotherAfterTheFirstHasGone) {
    PlacedObject placed;
    int built = 0;
    {
        Runtime reading;
        RegisterLayoutKind<int>(
            "Probe", [&built](const PlacedObject&, const int&, engine::Transform&) { ++built; },
            [](const engine::JsonReader&, int&) {});
        placed.kind = "Probe";
        placed.type = LayoutKinds::Find("Probe");
        placed.settings = std::make_shared<int>(0);
    }
    Runtime building;
    EXPECT_EQ(LayoutKinds::Find("Probe"), nullptr);
    ASSERT_NE(placed.type, nullptr);
    building.scenes().SetBuildList({"Level1"});
    building.scenes().RegisterBuilder("Level1", [&placed](engine::Scene&) {
        placed.type->build(placed, engine::GameObject::Create("Environment").transform());
    });
    building.scenes().LoadScene("Level1");
    EXPECT_EQ(built, 1);
}

}  // namespace
}  // namespace stackshot::test
