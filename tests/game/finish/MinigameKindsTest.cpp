/*
 * Checks what the AmphoraStack and MinigameArea layout kinds accept and what they build. SetUp
 * registers the kinds, after which Layout turns JSON into placed objects or refuses it. One test
 * feeds in bad settings and expects the load to fail with the faulty field named. The other builds
 * a stack and two areas under one level root, runs a frame and walks the resulting objects,
 * including the manager and band line that both areas share.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Layers.h"
#include "game/finish/BandAnimation.h"
#include "game/finish/BandLocator.h"
#include "game/finish/BandManager.h"
#include "game/finish/MiniGameArea.h"
#include "game/finish/MinigameManager.h"
#include "game/levels/LevelLayout.h"
#include "game/scenes/MinigameKinds.h"
#include "game/track/Amphora.h"
#include "game/track/AmphoraParent.h"
#include "game/track/AmphoraPiece.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/RefusedLoad.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace stackshot::test {
namespace {

using engine::GameObject;

struct MinigameKindsTest : test::ProgressionWorld {
    stackshot::test::LayoutFiles layouts;

    void SetUp() override {
        ProgressionWorld::SetUp();
        // The stack is later checked against the layer found under this name, so it is set before
        // anything is built.
        engine::Layers::SetName(10, "Target");
        Load();
        RegisterMinigameTrackKinds();
    }
    const LevelLayout& Layout(const std::string& objects) { return layouts.Load("Minigame", objects); }
};

TEST_F(MinigameKindsTest, BadSettingsFailAtLoadInOneLineNamingTheObjectAndTheField) {
    // Each case pairs a bad object with the path and the phrase the error must hold. The jar count
    // is bounded on both sides, as 0 and 4 are both refused. An object without a name is reported
    // under its kind, hence AmphoraStack twice in one message. The misspelt header key is
    // deliberate and has to draw a suggestion.
    struct Case {
        const char* object;
        const char* field;
        const char* says;
    } cases[] = {
        {R"({"kind": "AmphoraStack", "name": "Jars", "jars": 4})", "objects[0].jars", "AmphoraStack \"Jars\""},
        {R"({"kind": "AmphoraStack", "name": "Jars", "jars": 0})", "objects[0].jars", "AmphoraStack \"Jars\""},
        {R"({"kind": "AmphoraStack", "name": "Jars", "piecesPerJar": 0})", "objects[0].piecesPerJar",
         "AmphoraStack \"Jars\""},
        {R"({"kind": "AmphoraStack", "health": 0})", "objects[0].health", "AmphoraStack \"AmphoraStack\""},
        {R"({"kind": "AmphoraStack", "name": "Jars", "breakForce": -1})", "objects[0].breakForce", "AmphoraStack \"Jars\""},
        {R"({"kind": "MinigameArea", "name": "Gate", "bandLength": 0})", "objects[0].bandLength", "MinigameArea \"Gate\""},
        {R"({"kind": "MinigameArea", "name": "Gate", "hedaer": "ARMY"})", "objects[0].hedaer", "did you mean \"header\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        test::ExpectRefused([&] { Layout(c.object); }, {c.field, c.says});
    }
}

TEST_F(MinigameKindsTest, ALevelGetsItsJarsItsAreasAndOneManagerAndBandLineForAll) {
    const LevelLayout& layout = Layout(R"({"kind": "AmphoraStack", "position": [1, 0, 20], "health": 12, "jars": 2,
                                           "piecesPerJar": 7},
                                          {"kind": "MinigameArea", "name": "A", "position": [0, 0, 40]},
                                          {"kind": "MinigameArea", "name": "B", "position": [0, 0, 90], "header": "ARMY"})");
    GameObject& level = GameObject::Create("Level");
    // Each placed object carries its own type, whose build function creates it under the level
    // root. The frame after the loop lets the components start before they are inspected.
    for (const PlacedObject& o : layout.objects) o.type->build(o, level.transform());
    Frames(1);

    // The stack: bullets and the aim find it; two jars, the top one exposed.
    GameObject& stackGo = level.transform().Find("AmphoraStack")->gameObject();
    EXPECT_EQ(stackGo.layer(), engine::Layers::NameToLayer("Target"));
    ASSERT_NE(stackGo.GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_TRUE(stackGo.GetComponent<engine::BoxCollider>()->isTrigger());
    EXPECT_EQ(stackGo.transform().Find("Health")->gameObject().GetComponent<engine::TextMesh>()->text, "12");
    auto* stack = stackGo.GetComponent<AmphoraParent>();
    ASSERT_EQ(stack->Amphoras().size(), 2u);
    // The list runs from the top jar down, and the current jar is its first entry, so the stack is
    // taken apart from above.
    EXPECT_GT(stack->Amphoras()[0]->transform().position().y, stack->Amphoras()[1]->transform().position().y);
    EXPECT_EQ(stack->CurrentAmphora(), stack->Amphoras()[0]);
    for (Amphora* jar : stack->Amphoras()) {
        // The size is asserted first, so the loop and front() below work on a list known to hold
        // seven pieces.
        ASSERT_EQ(jar->Pieces().size(), 7u);
        // Starts at 1 because each piece is compared with the one before it. Equal heights pass,
        // so pieces may lie side by side.
        for (size_t i = 1; i < jar->Pieces().size(); ++i)  // from the top down
            EXPECT_GE(jar->Pieces()[i - 1]->transform().position().y, jar->Pieces()[i]->transform().position().y);
        EXPECT_EQ(jar->Pieces().front()->gameObject().layer(), AmphoraPiece::kLayer);
    }

    // The areas: a "Minigame" gateway with its sign, and beside the track a band
    // and a grinder at its end.
    auto* minigames = MinigameManager::Instance();
    ASSERT_NE(minigames, nullptr);
    // Two areas were built, so a count of one shows that the second did not bring a manager or a
    // band line of its own.
    ASSERT_EQ(rt->scenes().FindObjectsOfType<MinigameManager>(true).size(), 1u);
    ASSERT_EQ(rt->scenes().FindObjectsOfType<BandManager>(true).size(), 1u);
    // Riding pieces take their x from this position. The grinder and belt of both areas have to
    // share it, or pieces would travel beside the belt and miss the grinder.
    const float bandX = BandManager::Instance()->GetBandPosition().x;
    for (const char* name : {"A", "B"}) {
        SCOPED_TRACE(name);
        GameObject& go = level.transform().Find(name)->gameObject();
        EXPECT_TRUE(go.CompareTag("Minigame"));
        EXPECT_TRUE(go.GetComponent<engine::BoxCollider>()->isTrigger());
        auto* area = go.GetComponent<MiniGameArea>();
        // No reward has been added yet, so the sign reads 0. Area A gives no header and gets
        // STICKMAN by default, while B shows its own.
        EXPECT_EQ(area->textMesh->text, std::string("0 ") + (name[0] == 'A' ? "STICKMAN" : "ARMY"));
        EXPECT_GT(std::fabs(area->Grinder()->position().x), 4.8f);  // off the track
        EXPECT_NEAR(area->Grinder()->position().x, bandX, 1e-4f);
        // The grinder stands before the gateway on the track, so a riding piece reaches it at a
        // smaller z than the area's own.
        EXPECT_LT(area->Grinder()->position().z, go.transform().position().z);
        auto* located = go.GetComponentInChildren<BandLocator>();
        ASSERT_NE(located, nullptr);  // the band's body, carrying its moving belt
        // Searched from the band's body downwards, so a belt placed elsewhere in the area would
        // not be found.
        auto* band = located->gameObject().GetComponentInChildren<BandAnimation>();
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(band->bandMaterials.size(), 1u);
        EXPECT_NEAR(band->transform().position().x, bandX, 1e-4f);
    }
    // A at z 40 comes before B at z 90 on the track, so it is the current area at the start.
    EXPECT_EQ(minigames->CurrentMiniGame(), level.transform().Find("A")->gameObject().GetComponent<MiniGameArea>());
}

}  // namespace
}  // namespace stackshot::test
