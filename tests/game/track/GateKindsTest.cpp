/*
 * Takes gates, gate pairs and high gates from JSON layout objects through loading, aiming,
 * shooting and a run. One fixture loads the JSON, builds it under a new level object and runs a
 * frame before a test looks at it; the other puts the same kinds on a track and judges the real
 * runner by the currency earned. Both name layer 9 and register the gate kinds in SetUp, before a
 * test loads a layout.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/renderdata/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Layers.h"
#include "game/levels/LevelLayout.h"
#include "game/scenes/GateKinds.h"
#include "game/track/Gate.h"
#include "game/track/HighGate.h"
#include "game/progression/Currency.h"
#include "tests/game/runner/RunnerTrack.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/RefusedLoad.h"
#include "tests/game/stickmen/BulletWorld.h"

namespace stackshot::test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Gate kinds loaded through a level layout, in a world with real bullets.
struct GateKindsTest : test::BulletWorld {
    stackshot::test::LayoutFiles layouts;
    engine::Material green, greenFrame, red, redFrame;

    void SetUp() override {
        BulletWorld::SetUp();
        // Masks are asked for by name, while the pair test compares the layer with the number 9,
        // so the two have to agree here.
        engine::Layers::SetName(9, "Gate");
        RegisterGateTrackKinds();
        // Order matters: the first material is expected on gateRenderers[0], the second on
        // gateRenderers[1].
        config->GreenGateMats = {&green, &greenFrame};
        config->RedGateMats = {&red, &redFrame};
    }
    const LevelLayout& Layout(const std::string& objects) { return layouts.Load("Gates", objects); }
    GameObject& Build(const std::string& objects) {
        GameObject& level = GameObject::Create("Level");
        layouts.Build(Layout(objects), level.transform());
        Frames(1);
        return level;
    }
};

// A valid side, so that in the pair cases the opposite side is the one at fault.
constexpr const char* kSide = R"({"gateType": "FireRate", "value": 1})";

// Each case breaks one setting and gives the path of the bad field with a piece of the message:
// the accepted values, the object's kind and name, or the nearest known name for a misspelt field.
TEST_F(GateKindsTest, BadSettingsFailAtLoadInOneLineNamingTheObjectAndTheField) {
    struct Case {
        std::string object;
        const char* field;
        const char* says;
    } cases[] = {
        {R"({"kind": "Gate", "name": "G", "gateType": "Speed", "value": 1})", "objects[0].gateType",
         R"(expected one of "FireRange", "FireRate", "Damage", "Evolution", "Money", got "Speed")"},
        {R"({"kind": "Gate", "name": "G", "value": 1})", "objects[0].gateType", "missing"},
        {std::string(R"({"kind": "GatePair", "name": "G", "right": )") + kSide +
             R"(, "left": {"gateType": "Money", "value": 5, "plankHealth": -1}})",
         "objects[0].left.plankHealth", "GatePair \"G\""},
        {std::string(R"({"kind": "GatePair", "name": "G", "left": )") + kSide +
             R"(, "right": {"gateType": "Money", "value": 5, "brikHealth": 2}})",
         "objects[0].right.brikHealth", "did you mean \"brickHealth\""},
        {std::string(R"({"kind": "GatePair", "name": "G", "left": )") + kSide + "}", "objects[0].right", "missing"},
        {R"({"kind": "HighGate", "name": "G", "gateType": "Money", "value": 5, "height": 0.5})", "objects[0].height",
         "HighGate \"G\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        test::ExpectRefused([&] { Layout(c.object); }, {c.field, c.says});
    }
}

// The aim's ray finds a placed pair on the "Gate" layer, and a real bullet's
// trigger hitting it raises the value; its hit effect belongs at the centre.
TEST_F(GateKindsTest, APlacedPairIsAimedAtAndShotLikeAnyTarget) {
    GameObject& level = Build(R"({"kind": "GatePair", "position": [0, 0, 12],
        "left": {"gateType": "FireRange", "value": -1, "increaseRate": 2}, "right": )" +
                              std::string(kSide) + "}");
    // The layout gives no name, so the pair is found under its kind.
    Gate& left = *level.transform().Find("GatePair/LeftGate")->gameObject().GetComponent<Gate>();
    EXPECT_EQ(left.gameObject().layer(), 9);
    EXPECT_EQ(left.gateRenderers[0]->sharedMaterial, &red);
    EXPECT_EQ(left.gateRenderers[1]->sharedMaterial, &redFrame);
    EXPECT_EQ(left.HitEffectTarget().transform, &left.GateCenter()->transform());

    engine::RaycastHit hit;
    // The left gate stands 2.4 to the left of the pair, so a ray straight ahead from x = -2.4
    // meets it about 12 away, within the 30 allowed.
    ASSERT_TRUE(engine::Physics::Raycast({-2.4f, 1.5f, 0}, Vector3::Forward(), 30, hit,
                                         engine::Layers::GetMask({"Gate", "Target"})));
    EXPECT_EQ(&hit.collider->gameObject(), &left.gameObject());

    engine::LogCapture log;  // no sounds in this world
    Bullet& b = Loaded(Weapon::Types::Revolver, {-2.4f, 1.5f, 0});
    b.Fire(1, 0, hit.point);
    Seconds(2);
    // One hit adds increaseRate: -1 + 2 = 1. The value is no longer negative, so both materials
    // change from red to green.
    EXPECT_EQ(left.currentValue, 1);
    EXPECT_EQ(left.valueText->text, "+1");
    EXPECT_EQ(left.gateRenderers[0]->sharedMaterial, &green);
    EXPECT_FALSE(b.gameObject().activeSelf());
}

TEST_F(GateKindsTest, AHighGateStandsItsBoardAtItsHeight) {
    GameObject& level = Build(R"({"kind": "HighGate", "position": [0, 0, 20], "gateType": "Damage", "value": -2,
                                  "height": 3})");
    HighGate& gate = *level.transform().Find("HighGate")->gameObject().GetComponent<HighGate>();
    EXPECT_EQ(gate.leftPole->localScale(), Vector3(1, 2, 1));
    EXPECT_EQ(gate.rightPole->localScale(), Vector3(1, 2, 1));
    // The board sits 1 above the height, 3 + 1 = 4, and the collider's centre 1.5 above that, at
    // 5.5.
    EXPECT_EQ(gate.gate->localPosition(), Vector3(0, 4, 0));
    EXPECT_EQ(gate.col->center(), Vector3(0, 5.5f, 0));
    EXPECT_EQ(gate.valueText->text, "-2");
    EXPECT_EQ(gate.nameText->text, "DAMAGE");
    // Bullets fly past it: it is not on a layer the aim looks for.
    EXPECT_FALSE(engine::Layers::GetMask({"Gate", "Target"}).Contains(gate.gameObject().layer()));

    // Set lower than the least it takes, it stands at that.
    gate.height = 0.2f;
    // ApplyLayout raises the field itself from 0.2 to 1, and the board follows to 1 + 1 = 2. In a
    // layout, a height of 0.5 is refused instead.
    gate.ApplyLayout();
    EXPECT_EQ(gate.height, 1);
    EXPECT_EQ(gate.gate->localPosition(), Vector3(0, 2, 0));
}

// The real runner on a track of gates, running straight ahead in the middle.
struct GateRunTest : test::RunnerTrack {
    void SetUp() override {
        RunnerTrack::SetUp();
        engine::Layers::SetName(9, "Gate");
        RegisterGateTrackKinds();
    }
};

// The total tells which gates were taken: 10 and 7 give 17, while the right gate would add 100 and
// the high one 1000. With the pair at x = 2.4, its left gate stands at 2.4 - 2.4 = 0 and its right
// one at 4.8.
TEST_F(GateRunTest, TheRunnerTakesTheGateInItsWayAndTheHighGatesWithinItsReach) {
    // The pair stands off centre: only its left gate is in the runner's way.
    Place(R"({"kind": "GatePair", "position": [2.4, 0, 15],
        "left": {"gateType": "Money", "value": 10}, "right": {"gateType": "Money", "value": 100}})");
    Place(R"({"kind": "HighGate", "position": [0, 0, 30], "gateType": "Money", "value": 7})");
    // Its board starts 7 above the track, higher than one stickman's trigger.
    Place(R"({"kind": "HighGate", "name": "Out of reach", "position": [0, 0, 45], "gateType": "Money",
              "value": 1000, "height": 6})");
    Frames();
    const float before = Currency::Instance()->CurrentCurrency();
    StartRun();
    // The frame limit ends the loop if the runner gets stuck; the assertion below then stops the
    // test before it judges a run that never passed the last gate.
    for (int frame = 0; frame < 60 * 10 && Position().z < 60; ++frame) Frames();
    ASSERT_GE(Position().z, 60);
    EXPECT_EQ(Currency::Instance()->CurrentCurrency() - before, 17);
}

}  // namespace
}  // namespace stackshot::test
