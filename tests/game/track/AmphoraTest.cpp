/*
 * Damages a stack of jars through its health pool and checks what follows from each hit: pieces
 * break off the exposed jar, damage beyond what that jar holds passes to the next, and the
 * player's capacity grows by the points absorbed. The fixture sets up the stats with a text
 * indicator, then builds stacks from generated layout text through the same layout kind that
 * levels name. `Stack` must run before `Jar` or `Hit`, which work on the stack built last. One
 * test assembles its jar by hand to control where the pieces lie.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/base/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/finish/BandObject.h"
#include "game/levels/LevelLayout.h"
#include "game/progression/PlayerStats.h"
#include "game/scenes/MinigameKinds.h"
#include "game/track/Amphora.h"
#include "game/track/AmphoraParent.h"
#include "game/track/AmphoraPiece.h"
#include "game/track/HealthScript.h"
#include "game/ui/TextIndicator.h"
#include "tests/game/stickmen/BulletWorld.h"
#include "tests/support/LayoutFiles.h"

namespace stackshot::test {
namespace {

using engine::GameObject;
using engine::Vector3;

// A shooting world with the stats, their indicator and amphora stacks built by
// the layout kind (the top jar is the first one exposed).
struct AmphoraTest : test::BulletWorld {
    engine::LogCapture log;  // the stats run without upgrade tracks here
    stackshot::test::LayoutFiles layouts;
    PlayerStats* stats = nullptr;
    engine::TextMesh* indicator = nullptr;
    AmphoraParent* stack = nullptr;
    HealthScript* health = nullptr;
    int stacks = 0;

    // Keeps the indicator's text mesh in `indicator`, so that a test can compare the exact string
    // left by the last capacity gain. The closing frame runs before a test builds its first stack.
    void SetUp() override {
        BulletWorld::SetUp();
        RegisterMinigameTrackKinds();
        auto& text = GameObject::Create("Indicator").AddComponent<engine::TextMesh>();
        auto& shown = text.gameObject().AddComponent<TextIndicator>();
        shown.textMesh = &text;
        shown.show = true;
        indicator = &text;
        stats = &GameObject::Create("Stats").AddComponent<PlayerStats>();
        ShowStatChanges(*stats);
        Frames(1);
    }

    // Writes a one-object layout, builds it under a new level object and points `stack` and
    // `health` at the result. A second call leaves the earlier stack in the scene and only moves
    // the pointers, so anything needed from the old one must be saved first.
    void Stack(int jars, int pieces, float stackHealth = 30, Vector3 at = {0, 0, 10}) {
        const std::string object = R"({"kind": "AmphoraStack", "position": [)" + std::to_string(at.x) + "," +
                                   std::to_string(at.y) + "," + std::to_string(at.z) + R"(], "health": )" +
                                   std::to_string(stackHealth) + R"(, "jars": )" + std::to_string(jars) +
                                   R"(, "piecesPerJar": )" + std::to_string(pieces) + "}";
        // The counter gives each layout its own name, so a test that loops over cases never loads
        // two under one name.
        const std::string name = "Stack" + std::to_string(++stacks);
        const LevelLayout& layout = layouts.Load(name, object);
        GameObject& level = GameObject::Create("Level");
        layouts.Build(layout, level.transform());
        Frames(1);
        stack = level.transform().Find("AmphoraStack")->gameObject().GetComponent<AmphoraParent>();
        health = stack->gameObject().GetComponent<HealthScript>();
    }
    // Index 0 is the jar exposed first. The index must be below the jar count given to `Stack`.
    Amphora& Jar(int i) const { return *stack->Amphoras()[i]; }
    // Damage goes into the shared pool, never straight to a jar, so every test also covers the way
    // from the pool to the exposed jar.
    void Hit(float damage) { health->TakeDamage(damage, {}); }
};

// A health of 30 over 3 jars gives each 10 points, and 10 pieces per jar makes one piece cost 1
// point. Only the exposed jar shows its fractured form; the one after it is still solid.
TEST_F(AmphoraTest, ThirtyOverThreeJarsOfTenBreaksAPiecePerPointAndKeepsTheRest) {
    Stack(3, 10);
    ASSERT_EQ(stack->Amphoras().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(Jar(i).Health(), 10) << i;
        EXPECT_FLOAT_EQ(Jar(i).PieceBreakThreshold(), 1) << i;
        EXPECT_EQ(Jar(i).Index(), i);
    }
    EXPECT_EQ(stack->CurrentAmphora(), &Jar(0));
    EXPECT_TRUE(Jar(0).fracturedPiece->activeSelf());
    EXPECT_FALSE(Jar(0).solidPiece->activeSelf());
    EXPECT_TRUE(Jar(1).solidPiece->activeSelf());
    EXPECT_EQ(health->StartHealth(), 30);

    // This has to be a copy, since the jar's own list shrinks as pieces break and the test still
    // needs those that left. The hit of 2.5 takes two pieces and carries 0.5 over.
    const std::vector<AmphoraPiece*> before = Jar(0).Pieces();
    Hit(2.5f);
    ASSERT_EQ(Jar(0).Pieces().size(), 8u);
    EXPECT_FLOAT_EQ(Jar(0).BreakDamage(), 0.5f);
    EXPECT_EQ(Jar(0).Pieces().front(), before[2]);  // the first two went
    // A broken piece leaves the jar's hierarchy, is handed to physics by no longer being
    // kinematic, and its band object is in the waiting stage.
    for (AmphoraPiece* gone : {before[0], before[1]}) {
        EXPECT_EQ(gone->transform().parent(), nullptr);
        EXPECT_FALSE(gone->Body()->isKinematic);
        EXPECT_EQ(gone->GetBandObject()->CurrentStage(), BandObject::Stage::Waiting);
    }
    EXPECT_EQ(stack->transform().Find("Health")->gameObject().GetComponent<engine::TextMesh>()->text, "27.5");

    // The pieces left squash and come back to nine tenths of their size.
    const Vector3 size = before[5]->OriginalScale();
    // Both checks measure against the original scale, not the current one: 0.7 of it after 0.15 s,
    // and 0.9 once 0.35 s have passed since the hit.
    Seconds(0.15f);
    EXPECT_NEAR(before[5]->transform().localScale().x, size.x * 0.7f, 1e-3f);
    Seconds(0.2f);
    EXPECT_NEAR(before[5]->transform().localScale().x, size.x * 0.9f, 1e-4f);

    Hit(0.5f);  // with the half point kept, one more piece
    EXPECT_EQ(Jar(0).Pieces().size(), 7u);
    EXPECT_NEAR(Jar(0).BreakDamage(), 0, 1e-6f);
}

// The hit that breaks a jar credits what the jar had left at its rate; the
// overflow goes on to the next jar at that jar's rate, and is lost after the last.
TEST_F(AmphoraTest, CapacityFollowsTheDamageEachJarAbsorbsAtItsOwnRate) {
    struct Case {
        const char* name;
        std::vector<float> rates;
        std::vector<float> hits;
        // Sum of points absorbed times each jar's rate. A hit of 25 gives 10 * 0.1 + 10 * 0.2 + 5
        // * 0.3 = 4.5, while the indicator shows just the last jar's share, 1.5. With a table of
        // one rate the later jars reuse it: 25 * 0.1 = 2.5.
        float capacity;
        int current;        // the exposed jar
        size_t piecesLeft;  // on it
        bool standing;
        const char* shown;  // the indicator after the last hit
    } cases[] = {
        {"4 on the second jar", {0.1f, 0.2f, 0.3f}, {10, 4}, 1.8f, 1, 6, true, "+0.8 CAPACITY"},
        {"exact break", {0.1f, 0.2f, 0.3f}, {10}, 1, 1, 10, true, "+1 CAPACITY"},
        {"overflow into the second", {0.1f, 0.2f, 0.3f}, {12}, 1.4f, 1, 8, true, "+0.4 CAPACITY"},
        {"two jars in one hit", {0.1f, 0.2f, 0.3f}, {25}, 4.5f, 2, 5, true, "+1.5 CAPACITY"},
        {"past the last jar", {0.1f, 0.2f, 0.3f}, {40}, 6, 2, 0, false, "+3 CAPACITY"},
        {"short table", {0.1f}, {25}, 2.5f, 2, 5, true, "+0.5 CAPACITY"},
        {"no table", {}, {25}, 0, 2, 5, true, ""},
    };
    // All cases share one world, so each starts with a new stack, zero capacity and an empty text.
    // Without the clearing, the case with no table would find the string of the case before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config->RewardsOnHit = c.rates;
        indicator->text.clear();
        Stack(3, 10);
        stats->BaseCapasity = 0;
        for (float h : c.hits) Hit(h);
        EXPECT_NEAR(stats->BaseCapasity, c.capacity, 1e-4f);
        // After the hit of 40 the last jar remains the current one, with no pieces left, although
        // the whole stack is switched off.
        EXPECT_EQ(stack->CurrentAmphora(), &Jar(c.current));
        EXPECT_EQ(Jar(c.current).Pieces().size(), c.piecesLeft);
        EXPECT_EQ(stack->gameObject().activeSelf(), c.standing);
        EXPECT_EQ(indicator->text, c.shown);
        for (int j = 0; j < c.current; ++j) EXPECT_FALSE(Jar(j).gameObject().activeSelf()) << j;
    }
}

// The jars hold 30 points between them, but the pool is raised to 30.004, so a hit of 30 would
// leave 0.004 in it. The broken jars decide: the pool counts as dead, and a further hit credits
// nothing.
TEST_F(AmphoraTest, AStackWithEveryJarBrokenGoesEvenIfItsPoolKeptACrumb) {
    config->RewardsOnHit = {0.1f, 0.2f, 0.3f};
    Stack(3, 10);
    health->SetHealth(30.004f);  // the pool rounds its hits, the jars do not
    Hit(30);
    EXPECT_TRUE(health->IsDead());
    EXPECT_FALSE(stack->gameObject().activeSelf());
    EXPECT_NEAR(stats->BaseCapasity, 6, 1e-4f);
    // Every piece of every jar flew off, none went down with the stack.
    for (int j = 0; j < 3; ++j) EXPECT_TRUE(Jar(j).Pieces().empty());
    Hit(5);
    EXPECT_NEAR(stats->BaseCapasity, 6, 1e-4f);
}

// Hand-made pieces: the order is by the top of what each draws, not by its origin.
TEST_F(AmphoraTest, PiecesBreakFromTheFrontOfTheListHighestFirstWhenAutoOrdered) {
    // The top of a piece is y + height / 2: A 1.1, B 1.2, C 1.6, D 0.3, hence the order C, B, A,
    // D. Ordering by origin would put A before B. C is inactive and still takes its place in the
    // order.
    struct Piece {
        const char* name;
        float y, height;
        bool active;
    } made[] = {{"A", 1.0f, 0.2f, true}, {"B", 0.5f, 1.4f, true}, {"C", 1.5f, 0.2f, false}, {"D", 0.2f, 0.2f, true}};
    for (bool autoOrdered : {true, false}) {
        SCOPED_TRACE(autoOrdered);
        // Created inactive and switched on only when complete, so the health and the list of
        // pieces are in place before the first frame.
        auto& go = GameObject::Create("Stack", nullptr, false);
        auto& pool = go.AddComponent<HealthScript>();
        auto& parent = go.AddComponent<AmphoraParent>();
        // Four points over a single jar of four pieces, so one point of damage breaks exactly one
        // piece.
        parent.health = 4;
        auto& jarGo = GameObject::Create("Jar", &go.transform());
        auto& jar = jarGo.AddComponent<Amphora>();
        for (const Piece& p : made) {
            auto& piece = GameObject::Create(p.name, &jarGo.transform(), p.active);
            piece.transform().SetLocalPosition({0, p.y, 0.5f});
            piece.AddComponent<engine::MeshRenderer>().meshScale = {0.3f, p.height, 0.1f};
            jar.pieces.push_back(&piece.AddComponent<AmphoraPiece>());
        }
        jar.useAutoOrdered = autoOrdered;
        jar.GetPiecesOrdered();
        go.SetActive(true);
        Frames(1);

        // Reads the jar's list anew at each call, so the same helper serves before and after the
        // hit.
        auto order = [&jar] {
            std::string names;
            for (AmphoraPiece* p : jar.Pieces()) names += p->gameObject().name();
            return names;
        };
        EXPECT_EQ(order(), autoOrdered ? "CBAD" : "ABCD");
        pool.TakeDamage(1, {});
        EXPECT_EQ(order(), autoOrdered ? "BAD" : "BCD");
        EXPECT_EQ(jarGo.transform().Find(autoOrdered ? "C" : "A"), nullptr);  // detached
    }
}

// The shot starts at z 0 and aims at z 20, so it meets the stack standing at z 10 on the way.
TEST_F(AmphoraTest, AnAxeHitPlaysItsEffectOnTheFirstPieceOfTheCurrentJarAndSticksThere) {
    Stack(3, 10);
    AmphoraPiece* first = Jar(0).Pieces().front();
    Bullet& b = Loaded(Weapon::Types::Axe, {0, 0.5f, 0});
    b.Fire(0.5f, 0, {0, 0.5f, 20});
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(health->Health(), 29.5f);
    EXPECT_EQ(Jar(0).Pieces().front(), first);  // half a point breaks nothing
    engine::ParticleSystem* effect = PlayingCopy(ParticleType::AxeHit);
    ASSERT_NE(effect, nullptr);
    // Being a child of the piece, the effect moves along with it.
    EXPECT_EQ(effect->transform().parent(), &first->transform());
    EXPECT_LT(Vector3::Distance(effect->transform().position(), first->transform().position()), 1e-4f);
}

}  // namespace
}  // namespace stackshot::test
