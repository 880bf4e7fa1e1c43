/*
 * Follows a pooled bullet from being loaded, through its flight and hit, to its return to the
 * pool. The tests take one with Loaded, give Fire a damage, an extra jump power and a destination,
 * let simulated time pass with Seconds and then read the bullet, the pool, the haptic counter and
 * the effect rings. Cases in a table share one world, so each removes its wall and waits until its
 * bullet is back before the next one starts. The timings rest on the fixture's speed of 10 units
 * per second and its 0.5 s delay before a stopped bullet disappears.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "game/stickmen/BulletBlock.h"
#include "game/stickmen/BulletModel.h"
#include "game/combat/IHitRedirect.h"
#include "game/combat/IBulletReceiver.h"
#include "tests/game/stickmen/BulletWorld.h"
#include "tests/support/AllocationCounter.h"

namespace stackshot::test {
namespace {

using engine::GameObject;
using engine::Vector3;
using Types = Weapon::Types;

struct BulletTest : test::BulletWorld {};

TEST_F(BulletTest, TheArcRisesOnlyForCurvedModelsAndTheFlightTimeFollowsTheStraightDistance) {
    struct Case {
        Types type;
        float additionalJumpPower;
        float expectedRise;  // of the middle point above the straight line
    } cases[] = {
        {Types::Stone, 2, 3},  // thrown: BulletJumpPower 1 + 2
        {Types::Javelin, 0, 1},
        {Types::M16, 2, 0},  // a fast gun flies straight whatever it is given
        {Types::SciFi, 5, 0},
    };
    for (const Case& c : cases) {
        Bullet& b = Loaded(c.type, {0, 2, 0});
        b.Fire(4, c.additionalJumpPower, {0, 2, 10});
        const auto& path = b.FlightPath();
        EXPECT_EQ(path[0], (Vector3{0, 2, 0}));
        // The middle point of the path lies at 0.6 of the way, so z is 0.6 * 10 = 6. Start and end
        // are both at y = 2, which makes its height above 2 the rise itself: a Stone gets 2 + 3 =
        // 5.
        EXPECT_NEAR(path[1].z, 6, 1e-4f);
        EXPECT_NEAR(path[1].y, 2 + c.expectedRise, 1e-4f) << Weapon::ToString(c.type);
        EXPECT_EQ(path[2], (Vector3{0, 2, 10}));

        // 10 units at 10 per second: in flight just before 1 s, ended just after.
        Seconds(0.95f);
        EXPECT_TRUE(b.Active()) << Weapon::ToString(c.type);
        // Only a straight flight has a known height here; a curved one may still be coming down at
        // 0.95 s.
        if (c.expectedRise == 0) {
            EXPECT_NEAR(b.transform().position().y, 2, 1e-3f);
        }
        Seconds(0.1f);
        EXPECT_FALSE(b.Active()) << Weapon::ToString(c.type);
        EXPECT_NEAR(b.transform().position().z, 10, 1e-3f);
        Seconds(1);  // gone back to the pool
        EXPECT_FALSE(b.gameObject().activeSelf());
    }
}

// A receiver or a block stops the bullet, and each one adds a light impact, yet two receivers on
// one object still give a single effect. Without either the flight goes on. Under the Minigame tag
// the damage is dealt, but the bullet vanishes at once and plays no effect.
TEST_F(BulletTest, WhatATriggerEntryDoesDependsOnTheReceiversAndTheMinigameTag) {
    struct Case {
        const char* name;
        int probes;
        bool block;
        const char* tag;
        bool stopped;
        bool goneAtOnce;
        int effects;
    } cases[] = {
        {"two receivers", 2, false, "Untagged", true, false, 1},
        {"scenery", 0, false, "Untagged", false, false, 0},
        {"minigame area with a receiver", 1, false, "Minigame", true, true, 0},
        {"bullet block", 0, true, "Untagged", true, false, 1},
    };
    for (const Case& c : cases) {
        GameObject& wall = Wall(5, c.tag);
        std::vector<test::DamageProbe*> probes;
        for (int i = 0; i < c.probes; ++i) probes.push_back(&wall.AddComponent<test::DamageProbe>());
        if (c.block) wall.AddComponent<BulletBlock>();
        haptics->count = 0;
        // Effects run for 5 s and a case for only 3.1 s, so one from an earlier case may still be
        // playing; the check therefore uses the difference.
        const int effectsBefore = PlayingAny();

        Bullet& b = Loaded(Types::Stone);
        b.Fire(3, 0, {0, 0, 20});
        Seconds(0.6f);  // past the wall's front at 4.5

        for (auto* p : probes) EXPECT_EQ(p->damages, (std::vector<float>{3})) << c.name;
        EXPECT_EQ(haptics->count, c.probes + (c.block ? 1 : 0)) << c.name;
        EXPECT_EQ(b.Active(), !c.stopped) << c.name;
        EXPECT_EQ(b.col->enabled(), !c.stopped) << c.name;
        EXPECT_EQ(b.gameObject().activeSelf(), !c.goneAtOnce) << c.name;
        EXPECT_EQ(PlayingAny() - effectsBefore, c.effects) << c.name;
        if (c.stopped) {
            EXPECT_LT(b.transform().position().z, 5) << c.name;
        }
        GameObject::DestroyImmediate(wall);
        // The scenery case sets the length: 20 units take 2 s and the disappear delay 0.5 s, which
        // 0.6 + 2.5 = 3.1 s covers.
        Seconds(2.5f);  // the flight that went on ends; everything is back in the pool
        EXPECT_FALSE(b.gameObject().activeSelf()) << c.name;
    }
}

// Where the hit object sends the effect (a gate's centre, an amphora's piece).
struct Redirect : engine::Component, IHitRedirect {
    // The transform a sticking effect is parented to; atPiece also moves the effect to that
    // transform's position instead of the bullet's.
    engine::Transform* to = nullptr;
    bool atPiece = false;
    Target HitEffectTarget() override { return {to, atPiece}; }
};

// The Axe and Crossbow effects become children of the piece, the first at (3, 1, 9) and the second
// where the bullet stopped. Stone and Thompson ask for atPiece too, which shows that their effects
// ignore the redirect.
TEST_F(BulletTest, StickingEffectsFollowWhatWasHitAndOthersStayWhereTheBulletStopped) {
    GameObject& piece = GameObject::Create("Piece");
    piece.transform().SetPosition({3, 1, 9});
    struct Case {
        Types type;
        ParticleType effect;
        bool atPiece;
        bool attached;
    } cases[] = {
        {Types::Axe, ParticleType::AxeHit, true, true},
        {Types::Crossbow, ParticleType::ArrowHit, false, true},
        {Types::Stone, ParticleType::StoneHit, true, false},
        {Types::Thompson, ParticleType::BulletHit, true, false},
    };
    for (const Case& c : cases) {
        GameObject& wall = Wall(5);
        wall.AddComponent<test::DamageProbe>();
        auto& redirect = wall.AddComponent<Redirect>();
        redirect.to = &piece.transform();
        redirect.atPiece = c.atPiece;

        Bullet& b = Loaded(c.type);
        b.Fire(1, 0, {0, 0, 20});
        Seconds(0.6f);
        engine::ParticleSystem* fx = PlayingCopy(c.effect);
        ASSERT_NE(fx, nullptr) << Weapon::ToString(c.type);
        const Vector3 at = fx->transform().position();
        const Vector3 expected = c.attached && c.atPiece ? piece.transform().position() : b.transform().position();
        EXPECT_NEAR(Vector3::Distance(at, expected), 0, 1e-3f) << Weapon::ToString(c.type);
        EXPECT_EQ(fx->transform().parent() == &piece.transform(), c.attached) << Weapon::ToString(c.type);
        fx->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        GameObject::DestroyImmediate(wall);
        Seconds(1);
    }
}

// Counts bullets by itself and takes them out of the flight.
struct BulletEater : engine::Component, IBulletReceiver {
    int eaten = 0;
    // Switches the bullet off from within its own hit callback, so the flight is cut short instead
    // of reaching its destination.
    void OnBulletEntered(float, GameObject& bullet) override {
        ++eaten;
        bullet.SetActive(false);
    }
};

TEST_F(BulletTest, ABulletSwitchedOffByWhatItHitComesBackFromThePoolWithoutItsOldFlight) {
    GameObject& eater = Wall(5);
    auto& counter = eater.AddComponent<BulletEater>();
    Bullet& first = Loaded(Types::Revolver);
    first.Fire(1, 0, {0, 0, 20});
    Seconds(0.6f);
    ASSERT_EQ(counter.eaten, 1);
    ASSERT_FALSE(first.gameObject().activeSelf());
    GameObject::DestroyImmediate(eater);

    // Placed and shown by the pool, as a plain request does.
    GameObject* again = pools->GetFromPool("Bullet", {7, 0, 0});
    ASSERT_EQ(again, &first.gameObject());
    // The old flight of 20 units would take 2 s in all, so a leftover of it would have pulled the
    // bullet away from x = 7 by now.
    Seconds(2);
    EXPECT_EQ(again->transform().position(), (Vector3{7, 0, 0}));
    EXPECT_FALSE(first.col->enabled());
}

TEST_F(BulletTest, AShotFromLoadToItsReturnAllocatesNothingOnceWarm) {
    GameObject& wall = Wall(5);
    // Reserved in advance, because the wall stays for all the rounds and a growing vector in the
    // probe would be counted as an allocation of the shot.
    wall.AddComponent<test::DamageProbe>().damages.reserve(64);
    auto shoot = [this](Types type) {
        Bullet& b = Loaded(type);
        b.Fire(1, 0.5f, {0, 0, 20});
        // The hit comes at about 0.45 s and the disappear delay adds 0.5 s, so by 1.5 s the bullet
        // should be back and the result false.
        Seconds(1.5f);
        return b.gameObject().activeSelf();
    };
    // Warm: every model, effect ring copy and physics buffer has been used once.
    for (int round = 0; round < 2; ++round)
        for (int t = 0; t < Weapon::kTypeCount; ++t) shoot(static_cast<Types>(t));
    // If allocations were not being counted, the zero below would prove nothing.
    ASSERT_TRUE(test::AllocationScope::counting());
    test::AllocationScope scope;
    for (int t = 0; t < Weapon::kTypeCount; ++t) EXPECT_FALSE(shoot(static_cast<Types>(t)));
    EXPECT_EQ(scope.count(), 0);
}

}  // namespace
}  // namespace stackshot::test
