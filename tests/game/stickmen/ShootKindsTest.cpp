/*
 * Loads shooting objects from layout JSON and checks them at both ends: bad settings are refused
 * at load, and good ones are built into a level and shot at with real pooled bullets. The track
 * kinds have to be registered before a layout is read, which the fixture's SetUp does after
 * building the shooting world.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/TextMesh.h"
#include "game/levels/LevelLayout.h"
#include "game/track/HealthScript.h"
#include "tests/game/stickmen/BulletWorld.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/RefusedLoad.h"

namespace stackshot::test {
namespace {

using engine::GameObject;

struct ShootKindsTest : test::BulletWorld {
    void SetUp() override {
        BulletWorld::SetUp();
        RegisterShootingTrackKinds();
    }
    const LevelLayout& Layout(const std::string& objects) { return layouts.Load("Shooting", objects); }
    stackshot::test::LayoutFiles layouts;
};

TEST_F(ShootKindsTest, BadSettingsFailAtLoadInOneLineNamingTheObjectAndTheField) {
    struct Case {
        const char* object;
        const char* field;
    } cases[] = {
        {R"({"kind": "Target", "name": "Board", "health": 0})", "objects[0].health"},
        {R"({"kind": "Target", "name": "Board", "size": [1, -1, 1]})", "objects[0].size"},
        {R"({"kind": "BulletBlock", "name": "Board", "size": [30, 2, 1]})", "objects[0].size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        // The refusal must contain both the path of the field and the object's quoted name.
        test::ExpectRefused([&] { Layout(c.object); }, {c.field, "\"Board\""});
    }
}

TEST_F(ShootKindsTest, APracticeTargetCountsDownItsHealthAndAWallStopsBulletsForNothing) {
    const LevelLayout& layout = Layout(R"({"kind": "Target", "position": [0, 0, 5], "health": 5},
                                          {"kind": "BulletBlock", "position": [0, 0, 12]})");
    GameObject& level = GameObject::Create("Level");
    for (const PlacedObject& o : layout.objects) o.type->build(o, level.transform());
    Frames(1);
    auto* health = level.transform().Find("Target")->gameObject().GetComponent<HealthScript>();
    ASSERT_NE(health, nullptr);
    // Each bullet reaches the target in about 0.5 s and is gone 0.5 s later, within the 1.2 s. Two
    // hits of 2 take the health from 5 to 1, so the target survives both.
    for (int shot = 0; shot < 2; ++shot) {
        Bullet& b = Loaded(Weapon::Types::Revolver, {0, 1, 0});
        b.Fire(2, 0, {0, 1, 20});
        Seconds(1.2f);
        EXPECT_LT(b.transform().position().z, 5) << shot;
    }
    EXPECT_EQ(health->Health(), 1);
    EXPECT_EQ(level.transform().Find("Target/Health")->gameObject().GetComponent<engine::TextMesh>()->text, "1");

    // With the target gone the wall takes the next bullet, with its effect and nothing else.
    level.transform().Find("Target")->gameObject().SetActive(false);
    Frames(1);
    haptics->count = 0;
    // Effects last 5 s, so those of the two earlier shots could still be playing. Clearing them
    // leaves the wall's own effect as the only one to count.
    for (auto& copy : particles->particleClasses[static_cast<int>(ParticleType::BulletHit)].particles)
        copy.Get()->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    Bullet& b = Loaded(Weapon::Types::Revolver, {0, 1, 0});
    b.Fire(2, 0, {0, 1, 20});
    Seconds(1.2f);
    EXPECT_LT(b.transform().position().z, 12);
    EXPECT_FALSE(b.Active());
    EXPECT_EQ(haptics->count, 1);
    EXPECT_EQ(Playing(ParticleType::BulletHit), 1);
}

}  // namespace
}  // namespace stackshot::test
