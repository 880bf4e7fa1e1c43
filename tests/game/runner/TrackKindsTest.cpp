/*
 * Checks track objects in three ways: layout text that must be refused at load, the shipped levels
 * played from start to finish, and single objects placed on a test track. The placed objects come
 * from short JSON snippets, so a test covers both the reading of a field and the behaviour it
 * leads to. Frames are then stepped, and the outcome is read from raised events, transforms,
 * materials or animator states. Event counts depend on the shared list of raised events, which has
 * to be cleared when one test plays several runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/levels/LevelLayout.h"
#include "game/progression/Currency.h"
#include "game/runner/SpeedObstacle.h"
#include "game/track/Enemy.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/RefusedLoad.h"
#include "tests/game/runner/RunnerTrack.h"

namespace stackshot::test {
namespace {

using TrackKindsTest = test::RunnerTrack;

TEST_F(TrackKindsTest, BadLayoutDataFailsAtLoadNamingTheFileTheObjectAndTheField) {
    // Each entry has one fault, with the field path and a piece of the message that must appear.
    // An object without a name is reported under its kind, as in Obstacle "Obstacle", and a
    // misspelt key brings a suggestion.
    struct Case {
        const char* object;
        const char* field;
        const char* says;
    } cases[] = {
        {R"({"kind": "SpeedZone", "name": "Fast", "speed": 15, "length": -2})", "objects[1].length", "SpeedZone \"Fast\""},
        {R"({"kind": "SpeedZone", "name": "Fast", "speed": -1})", "objects[1].speed", "SpeedZone \"Fast\""},
        {R"({"kind": "SpeedZone", "name": "Fast"})", "objects[1].speed", "missing"},
        {R"({"kind": "ForceBack", "name": "Pad", "jumpTime": 0})", "objects[1].jumpTime", "ForceBack \"Pad\""},
        {R"({"kind": "Obstacle", "size": [2, 0, 1]})", "objects[1].size", "Obstacle \"Obstacle\""},
        {R"({"kind": "Floor", "length": 100, "widht": 5})", "objects[1].widht", "did you mean \"width\""},
    };
    stackshot::test::LayoutFiles layouts;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        // A valid Money object goes first, so the faulty one is at index 1 and the message must
        // give the right index rather than a fixed zero.
        test::ExpectRefused([&] { layouts.Load("Broken", std::string(R"({"kind": "Money"}, )") + c.object); },
                            {"Broken.json", c.field, c.says});
    }
}

// Every level of the content is a run that can be won by running straight on.
TEST_F(TrackKindsTest, EveryLevelOfTheContentIsWonRunningStraightAheadAndPaysMoney) {
    stackshot::test::LayoutFiles layouts;
    layouts.database.LoadDirectory(std::string(STACKSHOT_CONTENT_DIR) + "/scenes");
    auto all = layouts.database.LoadAll<LevelLayout>();
    ASSERT_EQ(all.size(), 10u);
    auto number = [](const LevelLayout* l) { return std::stoi(l->scene.substr(5)); };  // "Level12" -> 12
    // Sorted by number because text order would put Level10 before Level2 and break the check that
    // each level is longer than the one before.
    std::sort(all.begin(), all.end(), [&](auto* a, auto* b) { return number(a) < number(b); });
    float previousLength = 0;
    for (const LevelLayout* layout : all) {
        SCOPED_TRACE(layout->scene);
        EXPECT_GT(layout->length, previousLength);
        previousLength = layout->length;
        // Keeps each object within 4.2 of the centre line to either side.
        for (const auto& o : layout->objects) EXPECT_LE(std::abs(o.position.x), 4.2f) << o.name;

        // Events, saved values and money start afresh for each level; otherwise a win or a payout
        // from the level before would satisfy the checks below.
        raised.clear();
        prefs.DeleteAll();
        Currency::Instance()->SetCurrency(0);
        Load([&] {
            BuildManagers();
            player = BuildRunner().GetComponent<Player>();
            BuildLevelScene(*layout);
        });
        Frames();
        StartRun();
        // Stops at the win or after 3600 frames. A run that is lost or gets stuck ends at the
        // limit and fails the next check instead of looping for good.
        for (int frame = 0; frame < 60 * 60 && !Raised(GameEventType::GameWon); ++frame) Frames();
        ASSERT_EQ(Raised(GameEventType::GameWon), 1);
        const auto finish = std::find(raised.begin(), raised.end(), GameEventType::ReachedFinish);
        // Compares places in the event list: the finish must come before the win. If the finish
        // was never raised, its search gives the end of the list, which is past the win, and the
        // check fails.
        EXPECT_LT(finish - raised.begin(), std::find(raised.begin(), raised.end(), GameEventType::GameWon) - raised.begin());
        EXPECT_GT(Currency::Instance()->CurrentCurrency(), 0);
        EXPECT_LT(Position().z, layout->length);
    }
}

// A zone of speed 15 must show the Fast material turned by 180 degrees, and one of speed 6 the
// Slow material unturned.
TEST_F(TrackKindsTest, SpeedBandShowsWhetherTheZoneIsFasterAndScrollsOncePerFrame) {
    struct Case {
        float speed;
        const char* material;
        float yaw;
    } cases[] = {{15, "Fast", 180}, {6, "Slow", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.material);
        auto& zone = Place(R"({"kind": "SpeedZone", "position": [0, 0, 40], "speed": )" + std::to_string(c.speed) + "}");
        auto* band = zone.GetComponentInChildren<SpeedObstacle>();
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(band->gameObject().tag(), "SpeedObstacle");
        engine::Material* material = band->meshRenderer->sharedMaterial;
        // Compared by address: the band uses the database's own material, so a scroll offset
        // written to it is seen outside this zone as well.
        EXPECT_EQ(material, db.Find<engine::Material>(c.material));
        EXPECT_NEAR(band->transform().eulerAngles().y, c.yaw, 1e-3f);
        Frames(3);  // each frame's end shows the offset, then lowers it
        // The three frames show 0, -0.01 and -0.02. Scrolling more than once per frame would have
        // gone further.
        EXPECT_NEAR(material->mainTextureOffset.y, -0.02f, 1e-6f);
        // Switching the zone off has to put the offset back to zero, since the shared material
        // outlives it.
        zone.SetActive(false);
        EXPECT_EQ(material->mainTextureOffset, (engine::Vector2{0, 0}));
    }
}

// Health 2 and hits of 1: the first hit makes the enemy flinch and recover, the second brings it
// down. The lean is read from the Body child, apart from the root.
TEST_F(TrackKindsTest, AnEnemyFlinchesAtAHitAndFallsWhenShotDown) {
    auto& go = Place(R"({"kind": "Enemy", "position": [0, 0, 40], "health": 2, "carriesMoney": false})");
    auto* enemy = go.GetComponent<Enemy>();
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(enemy->animator, nullptr);
    engine::Transform& body = *go.transform().Find("Body");
    auto state = [&] { return std::string(enemy->animator->GetCurrentAnimatorStateInfo(0).name); };
    auto lean = [&] { return body.localEulerAngles().x; };
    Frames(1);
    EXPECT_EQ(state(), "Idle");

    enemy->OnBulletEntered(1, engine::GameObject::Create("Bullet"));
    Frames(9);  // half-way through the flinch
    EXPECT_EQ(state(), "Hit");
    // The lean peaks near 20 degrees; the tolerance of 1 allows for the frame not falling exactly
    // on the middle.
    EXPECT_NEAR(lean(), 20, 1);
    Frames(20);
    EXPECT_EQ(state(), "Idle");
    EXPECT_NEAR(lean(), 0, 1e-3f);

    enemy->OnBulletEntered(1, engine::GameObject::Create("Bullet"));
    Frames(40);
    EXPECT_EQ(state(), "Die");
    EXPECT_NEAR(lean(), 90, 1);
    EXPECT_NEAR(go.transform().eulerAngles().x, 0, 1e-3f);  // the collider stays upright
}

TEST_F(TrackKindsTest, ALoseZoneLosesTheRunOnlyForTheRunnerAndAfterItsDelay) {
    Place(R"({"kind": "LoseZone", "position": [0, 0, 6], "length": 3, "delay": 0.5})");
    // Something else passing through does nothing.
    auto& crate = engine::GameObject::Create("Crate", track);
    // The crate is a moving body with a trigger, placed at z = 7 inside the zone, so contact does
    // take place and it is the zone that must ignore it.
    crate.AddComponent<engine::Rigidbody>().isKinematic = true;
    crate.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
    crate.transform().SetPosition({0, 0.5f, 7});
    Frames(3);
    StartRun();
    // Runs until the runner is at the zone's position; the 120-frame limit keeps a runner that
    // never moves from hanging the test.
    for (int frame = 0; frame < 120 && Position().z < 6; ++frame) Frames();
    // This also proves that the crate's three frames in the zone raised no loss.
    EXPECT_EQ(Raised(GameEventType::GameLost), 0);  // touched, but the delay runs
    for (int frame = 0; frame < 40; ++frame) Frames();
    // Exactly one loss, although the runner may touch the zone for many frames.
    EXPECT_EQ(Raised(GameEventType::GameLost), 1);
    EXPECT_EQ(Raised(GameEventType::GameWon), 0);
}

}  // namespace
}  // namespace stackshot::test
