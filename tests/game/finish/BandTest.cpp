/*
 * Runs the band that carries broken-off pieces to the grinder, from the scrolling of its belt to
 * the end of a piece's ride. The animation test hands materials straight to a BandAnimation, while
 * the ride test builds areas from layout JSON and drops a loose body beside them. JumpToBand picks
 * the piece's area at once, then the piece waits, hops, rides and grinds as simulated time passes.
 * The checks therefore depend on the order and length of the waits between them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/physics/Rigidbody.h"
#include "engine/renderdata/Material.h"
#include "game/finish/BandAnimation.h"
#include "game/finish/BandManager.h"
#include "game/finish/BandObject.h"
#include "game/finish/MiniGameArea.h"
#include "game/finish/MinigameManager.h"
#include "game/levels/LevelLayout.h"
#include "game/scenes/MinigameKinds.h"
#include "tests/game/stickmen/BulletWorld.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LayoutFiles.h"

namespace stackshot::test {
namespace {

using engine::GameObject;
using engine::Vector3;
using Stage = BandObject::Stage;

struct BandTest : test::BulletWorld {
    stackshot::test::LayoutFiles layouts;
    engine::Material a, b, c;  // outlive the scene, which cleans them when it goes

    void SetUp() override {
        BulletWorld::SetUp();
        RegisterMinigameTrackKinds();
        // The waits below rest on these two values: the piece lands 3.1 s after a jump ordered
        // with a 0.1 s delay, then rides 10 units a second.
        config->BandObjectJumpSpeed = 3;
        config->BandForwardSpeed = 10;
    }

    GameObject& Level(const std::string& objects) {
        const LevelLayout& layout = layouts.Load("Band", objects);
        auto& root = GameObject::Create("Level");
        layouts.Build(layout, root.transform());
        Frames(1);
        return root;
    }
    // A falling thing, like a piece that just broke off.
    BandObject& Loose(Vector3 at) {
        auto& go = GameObject::Create("Piece");
        go.transform().SetPosition(at);
        go.AddComponent<engine::Rigidbody>();
        return go.AddComponent<BandObject>();
    }
};

TEST_F(BandTest, EachMaterialGetsTheOffsetOneStepBelowThePreviousOncePerFrame) {
    config->BandAnimationSpeed = 1;
    // Created inactive so that the materials are in place before the component first wakes.
    auto& go = GameObject::Create("Band", nullptr, false);
    auto& band = go.AddComponent<BandAnimation>();
    band.bandMaterials = {&a, &b, &c};
    go.SetActive(true);

    // All three materials draw on one running offset that drops 0.01 per material. The first frame
    // hands out 0, -0.01 and -0.02, the second goes on with -0.03, -0.04 and -0.05, so each
    // material moves three steps a frame.
    Frames(1);
    EXPECT_FLOAT_EQ(a.mainTextureOffset.y, 0);
    EXPECT_FLOAT_EQ(b.mainTextureOffset.y, -0.01f);
    EXPECT_FLOAT_EQ(c.mainTextureOffset.y, -0.02f);
    Frames(1, 0.5f);  // whatever the frame time
    EXPECT_FLOAT_EQ(a.mainTextureOffset.y, -0.03f);
    EXPECT_FLOAT_EQ(c.mainTextureOffset.y, -0.05f);
    {
        // Without a working counter the zero below would prove nothing.
        ASSERT_TRUE(AllocationScope::counting());
        AllocationScope scope;
        Frames(10);
        EXPECT_EQ(scope.count(), 0);
    }

    // Switched off, the shared materials are left clean; switched on again it scrolls on.
    band.SetEnabled(false);
    for (auto* m : {&a, &b, &c}) EXPECT_EQ(m->mainTextureOffset, engine::Vector2(0, 0));
    Frames(1);
    EXPECT_EQ(a.mainTextureOffset, engine::Vector2(0, 0));
    band.SetEnabled(true);
    Frames(1);
    // Twelve frames of three steps ran before the switch-off, so the offset resumes near -0.36. A
    // restart from 0 would fail here.
    EXPECT_LT(a.mainTextureOffset.y, -0.3f);
}

TEST_F(BandTest, AnObjectRidesToTheAreaItSetOffForEvenAfterTheRunnerPassedIt) {
    GameObject& level = Level(R"({"kind": "MinigameArea", "name": "First", "position": [0, 0, 40]},
                                 {"kind": "MinigameArea", "name": "Second", "position": [0, 0, 80]})");
    auto& first = *level.transform().Find("First")->gameObject().GetComponent<MiniGameArea>();
    const Vector3 band = BandManager::Instance()->GetBandPosition();
    BandObject& piece = Loose({0, 2, 5});
    auto* body = piece.gameObject().GetComponent<engine::Rigidbody>();

    piece.JumpToBand(1, 0.1f);
    EXPECT_EQ(piece.Minigame(), &first);
    Seconds(0.05f);
    EXPECT_EQ(piece.CurrentStage(), Stage::Waiting);
    EXPECT_LT(piece.transform().position().y, 2);  // falling meanwhile
    Seconds(0.1f);
    EXPECT_EQ(piece.CurrentStage(), Stage::Hopping);
    Seconds(3);
    EXPECT_EQ(piece.CurrentStage(), Stage::Riding);
    // A kinematic body is not pulled by gravity, so the piece keeps its height above the band.
    EXPECT_TRUE(body->isKinematic);
    EXPECT_NEAR(piece.transform().position().x, band.x, 1e-4f);
    EXPECT_NEAR(piece.transform().position().y, band.y + 0.3f, 1e-4f);

    // The runner leaves the first area while the piece rides.
    EventManager::Instance()->RaiseEvent(GameEventType::MinigameExit);
    // The case needs the manager to have moved on. A piece that asked again for the current area
    // would now head for the one at z 80 and still be riding when the grinding is checked.
    ASSERT_NE(MinigameManager::Instance()->CurrentMiniGame(), &first);
    {
        AllocationScope scope;
        Frames(10);
        EXPECT_EQ(scope.count(), 0);  // riding costs nothing
    }
    // 40 - 8 - 5 = 27 units at 10 per second from the landing, 3.1 s in.
    Seconds(2.4f);
    // The ride ends at z 32, about 5.8 s in; this check falls just before that and the next one
    // just after.
    EXPECT_EQ(piece.CurrentStage(), Stage::Riding);
    EXPECT_NEAR(piece.transform().position().z, 31.3f, 0.2f);
    Seconds(0.2f);
    EXPECT_EQ(piece.CurrentStage(), Stage::Grinding);
    Seconds(0.5f);
    EXPECT_EQ(piece.CurrentStage(), Stage::Done);
    EXPECT_FALSE(piece.gameObject().activeSelf());
    EXPECT_LT(Vector3::Distance(piece.transform().position(), first.Grinder()->position()), 1e-4f);
    engine::ParticleSystem* grinding = PlayingCopy(ParticleType::Grinder);
    ASSERT_NE(grinding, nullptr);
    EXPECT_LT(Vector3::Distance(grinding->transform().position(), first.Grinder()->position()), 1e-4f);
}

TEST_F(BandTest, WithoutABandAnObjectStaysWhereItFellAndWithoutAnAreaOnTheBand) {
    // The bandless pass must come first, because the band line made in the second pass stays in
    // the scene.
    for (bool withBand : {false, true}) {
        SCOPED_TRACE(withBand);
        if (withBand) {
            auto& line = GameObject::Create("BandLine");
            line.transform().SetPosition({6, 0.6f, 0});
            line.AddComponent<BandManager>();
        }
        BandObject& piece = Loose({0, 0.5f, 5});
        // Hidden first, to show that JumpToBand itself switches the piece on.
        piece.gameObject().SetActive(false);
        piece.JumpToBand(0, 0.1f);
        EXPECT_TRUE(piece.gameObject().activeSelf());
        EXPECT_EQ(piece.Minigame(), nullptr);
        Seconds(4);
        EXPECT_EQ(piece.CurrentStage(), Stage::Idle);
        EXPECT_TRUE(piece.gameObject().activeSelf());
        const Vector3 at = piece.transform().position();
        // Height is zeroed out because only the place on the ground matters: x goes from 0 to the
        // band's 6, or stays, and z stays 5.
        EXPECT_EQ(Vector3(at.x, 0, at.z), Vector3(withBand ? 6.0f : 0.0f, 0, 5));
    }
}

}  // namespace
}  // namespace stackshot::test
