/*
 * Follows damage on a WeaponEvolveObject until it becomes weapon evolution. A hit sends three
 * pieces towards the bar handle, each arrival raises the handler's value, and a value that reaches
 * its threshold is paid down and switches the model. The fixture records EvolveValue at each
 * EvolveValueIncreased, so the length of values counts the changes. StartHandler and Target both
 * clear that record, so a test calls them before the hits it measures. The second fixture reaches
 * the same objects through a level layout and real bullets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIRect.h"
#include "game/levels/LevelLayout.h"
#include "game/scenes/BulletTemplates.h"
#include "game/scenes/FinishKinds.h"
#include "game/stickmen/Bullet.h"
#include "game/stickmen/Weapon.h"
#include "game/track/PlayerEvolutionHandler.h"
#include "game/track/WeaponEvolveObject.h"
#include "game/ui/InGamePanel.h"
#include "game/ui/UIManager.h"
#include "game/pool/PoolManager.h"
#include "tests/game/progression/ProgressionWorld.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/RefusedLoad.h"

namespace stackshot::test {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The main scene's part of the evolution: a camera, the in-game panel with its
// bar handle, the pools of pieces and bullets, and the handler on the
// evolution upgrade track; the track objects are placed by each test.
struct WeaponEvolutionTest : test::ProgressionWorld {
    void SetUp() override {
        ProgressionWorld::SetUp();
        engine::Layers::SetName(10, "Target");
        engine::Layers::SetName(11, "Bullet");
        Load();
        config->WeaponEvolutionThresholds = {1000};
        config->EvolvePieceSpeed = 60;  // a unit a frame
        config->BulletSpeed = 10;
        track.saveKey = "Evolution";
        track.eventType = GameEventType::EvolutionUpgradePurchased;
        track.defaultPrice = 0;

        auto& cam = GameObject::Create("Camera");
        cam.SetTag(engine::Camera::kMainTag);
        cam.transform().SetPosition({0, 8, -12});
        cam.transform().SetEulerAngles({20, 0, 0});
        camera = &cam.AddComponent<engine::Camera>();

        auto& canvas = GameObject::Create("Canvas", nullptr, false);
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<UIManager>();
        auto& panelGo = GameObject::Create("InGamePanel", &canvas.transform(), false);
        panelGo.AddComponent<engine::UIRect>().Stretch();
        auto& panel = panelGo.AddComponent<InGamePanel>();
        auto& handle = GameObject::Create("Handle", &panelGo.transform());
        auto& rect = handle.AddComponent<engine::UIRect>();
        rect.anchorMin = rect.anchorMax = {0.5f, 1};
        rect.SetAnchoredPosition({120, -150});
        panel.evolveBarHandle = &handle.transform();
        canvas.SetActive(true);

        managers = &GameObject::Create("Managers", nullptr, false);
        pools = &managers->AddComponent<PoolManager>();
        // The order matters: Pieces() reads the piece pool by its index 1.
        pools->pools.push_back({"Bullet", 2, BulletTemplate()});
        pools->pools.push_back({"WeaponEvolveObjectPiece", 3, {"Piece", [](Transform* parent) -> GameObject& {
                                                                   return GameObject::Create("Piece", parent);
                                                               }}});
        managers->SetActive(true);
        // handler is null until the first StartHandler returns, so a change raised before that is
        // skipped instead of read through a null pointer.
        bus->SubscribeEvent(GameEventType::EvolveValueIncreased, [this] {
            if (handler) values.push_back(handler->EvolveValue());
        });
    }

    // The handler as a run begins with the evolution upgrade stored at `level`.
    PlayerEvolutionHandler& StartHandler(int level, std::vector<int> thresholds = {1000}) {
        if (handler) GameObject::Destroy(handler->gameObject());
        // Stored before the build, because the handler replays the stored purchases in its first
        // frame. Clearing values just before that frame leaves exactly the replayed changes in it.
        engine::Prefs::SetInt("Evolutionlevel", level);
        config->WeaponEvolutionThresholds = std::move(thresholds);
        handler = BuildPlayerEvolutionHandler(managers->transform(), &track).GetComponent<PlayerEvolutionHandler>();
        values.clear();
        Frames(1);
        return *handler;
    }

    // Configures the object while it is inactive, then gives it one frame to start. The handler's
    // opening value of 1 stays, but its entry leaves values, so the first recorded change belongs
    // to the first piece that lands.
    WeaponEvolveObject& Target(float health, Vector3 at = {2, 0, 30}) {
        auto& go = GameObject::Create("Evolve", nullptr, false);
        go.transform().SetPosition(at);
        auto& evolve = go.AddComponent<WeaponEvolveObject>();
        evolve.health = health;
        evolve.healthText = &GameObject::Create("Label", &go.transform()).AddComponent<engine::TextMesh>();
        evolve.screenMoveOffset = {0, 0, 10};
        evolve.barHandle = InGameEvolveBarHandle;
        go.SetActive(true);
        Frames(1);
        values.clear();
        return evolve;
    }

    // Where the pieces fly: 10 units in front of the camera, under the handle.
    Vector3 BarPoint() const {
        const auto* panel = dynamic_cast<InGamePanel*>(UIManager::Instance()->GetPanel(PanelType::InGame));
        const engine::Vector2 screen = engine::SpaceOf(panel->EvolveBarHandle()->gameObject()).origin;
        // The depth of 10 has to match the z of screenMoveOffset set in Target, or the arrival
        // check would compare two different points.
        return camera->ScreenToWorldPoint({screen.x, screen.y, 10});
    }

    // Steps until every piece has arrived (a bounded wait).
    void UntilArrived(WeaponEvolveObject& evolve) {
        // 600 frames are ten seconds; pieces that never land fail the check below rather than hang
        // the test.
        for (int i = 0; i < 600 && evolve.PiecesInFlight() > 0; ++i) Frames(1);
        EXPECT_EQ(evolve.PiecesInFlight(), 0);
    }

    // The pieces out of the pool now (the pool keeps many more asleep).
    std::vector<GameObject*> Pieces() const {
        std::vector<GameObject*> out;
        for (auto& ref : pools->pooledItems[1])
            if (ref.Get() && ref.Get()->activeSelf()) out.push_back(ref.Get());
        return out;
    }

    UpgradePart track;
    engine::Camera* camera = nullptr;
    GameObject* managers = nullptr;
    PoolManager* pools = nullptr;
    PlayerEvolutionHandler* handler = nullptr;
    std::vector<float> values;  // EvolveValue at every EvolveValueIncreased
};

TEST_F(WeaponEvolutionTest, StoredUpgradeLevelsReplayAsPurchasesAndEachPurchaseAddsTheStepPlusOne) {
    // In the last row five purchases of 1 pay the first threshold of 5 and leave 0, and the sixth,
    // now worth 2, gives the value 2. The replay thus uses the step reached so far, not the final
    // one.
    struct Case {
        int level;
        std::vector<int> thresholds;
        int step;
        float value;
    } cases[] = {
        {1, {5, 10}, 0, 1},  // a fresh install
        {3, {2, 10}, 1, 2},  // 1, 2 (steps up, 0 left), then 2 more
        {6, {5, 10, 20}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PlayerEvolutionHandler& h = StartHandler(c.level, c.thresholds);
        EXPECT_EQ(h.ModelLevelIndex(), c.step);
        EXPECT_FLOAT_EQ(h.EvolveValue(), c.value);
        EXPECT_EQ(values.size(), static_cast<size_t>(c.level)) << "every change redraws the bar";
        for (int m = 0; m < static_cast<int>(h.models.size()); ++m) EXPECT_EQ(h.models[m]->activeSelf(), m == c.step) << m;

        // The purchase takes the value from 1 to 2 on the first model and from 2 to 4 on the
        // second. Both stay below the next threshold, so the model must not change.
        track.Upgrade();
        EXPECT_EQ(h.ModelLevelIndex(), c.step);
        EXPECT_FLOAT_EQ(h.EvolveValue(), c.value + static_cast<float>(c.step + 1));
        EXPECT_EQ(values.size(), static_cast<size_t>(c.level + 1));
    }
}

TEST_F(WeaponEvolutionTest, AHugeStoredLevelReplaysOnlyUntilTheLastModelIsFull) {
    // Every purchase past a full last model changes nothing: the replay stops there.
    PlayerEvolutionHandler& h = StartHandler(100000000, {5, 10});
    // Five purchases of 1 fill the first bar, five of 2 the second, and four of 3 reach the cap of
    // 10: 14 changes, under the bound of 20 below.
    EXPECT_EQ(h.ModelLevelIndex(), 2);
    EXPECT_FLOAT_EQ(h.EvolveValue(), 10);
    EXPECT_LT(values.size(), 20u);
}

TEST_F(WeaponEvolutionTest, AJumpFarAboveTheThresholdStepsOnceAndTheLastModelHoldsAFullBar) {
    PlayerEvolutionHandler& h = StartHandler(1, {5, 10, 20});
    ASSERT_EQ(h.models.size(), 4u);
    // The rows run on one handler, each starting from the value the last one left. Adding 0 still
    // lets a waiting surplus pay one more threshold: 96 - 10 = 86, then 86 - 20 = 66, which the
    // last model cuts to 20.
    struct Step {
        float add;
        int step;
        float value;
        int target;
    } steps[] = {
        {100, 1, 96, 10},  // 101 pays 5 and waits
        {0, 2, 86, 20},
        {0, 3, 20, 20},  // the last model: what is left stops at the last threshold
        {50, 3, 20, 20},
    };
    for (const Step& s : steps) {
        h.IncreaseEvolveValue(s.add);
        EXPECT_EQ(h.ModelLevelIndex(), s.step);
        EXPECT_FLOAT_EQ(h.EvolveValue(), s.value);
        EXPECT_EQ(h.GetTargetEvolutionValue(), s.target);
        for (int m = 0; m < 4; ++m) EXPECT_EQ(h.models[m]->activeSelf(), m == s.step) << m;
    }
    // One change from the replayed level and one from each of the four calls, even those that add
    // 0 or meet a full bar.
    EXPECT_EQ(values.size(), 5u);

    // Without any threshold the only model is the last: the bar is full, never divided by 0.
    PlayerEvolutionHandler& none = StartHandler(2, {});
    // There is one model more than there are thresholds. Two purchases of 1 would make 2, but the
    // target of 1 caps the value.
    ASSERT_EQ(none.models.size(), 1u);
    EXPECT_EQ(none.GetTargetEvolutionValue(), 1);
    EXPECT_FLOAT_EQ(none.EvolveValue(), 1);
    EXPECT_TRUE(none.models[0]->activeSelf());
}

TEST_F(WeaponEvolutionTest, EachHitSendsThreePiecesToTheBarSharingItsWholeDamage) {
    struct Case {
        float health;
        float damage;
        const char* shown;
    } cases[] = {
        {10, 3, "7"},
        {10, 0.9f, "10"},  // the label counts whole damage only; the pieces carry 0.3 each
        {2, 5, "0"},
        {0, 3, "0"},  // spent: still hittable, still evolving
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        StartHandler(1);
        WeaponEvolveObject& evolve = Target(c.health);
        const Vector3 at = evolve.transform().position();
        evolve.TakeDamage(c.damage, at);
        EXPECT_EQ(evolve.healthText->text, c.shown);
        ASSERT_EQ(evolve.PiecesInFlight(), 3);
        // Taken before the flight, since Pieces() lists active pieces and is empty once they land.
        // The pool keeps the objects, so the pointers still serve afterwards.
        const std::vector<GameObject*> flown = Pieces();
        ASSERT_EQ(flown.size(), 3u);
        for (GameObject* piece : flown) {
            const Vector3 p = piece->transform().position();
            EXPECT_LE(std::abs(p.x - at.x), 2.1f);
            EXPECT_GE(p.y - at.y, 2);
            EXPECT_LE(p.y - at.y, 4.1f);
            EXPECT_EQ(p.z, at.z);
        }
        UntilArrived(evolve);
        ASSERT_EQ(values.size(), 3u);
        // Each piece adds a third of the damage to the opening 1: a hit of 3 gives 2, 3, 4 and one
        // of 0.9 gives 1.3, 1.6, 1.9. The health left does not limit it, so 3 damage on 0 health
        // counts in full.
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], 1 + c.damage / 3 * static_cast<float>(i + 1), 1e-5f) << i;
        EXPECT_TRUE(Pieces().empty());
        for (GameObject* piece : flown) {
            EXPECT_FALSE(piece->activeSelf()) << "back in the pool";
            EXPECT_LT(Vector3::Distance(piece->transform().position(), BarPoint()), 0.5f);
        }
        GameObject::Destroy(evolve.gameObject());
    }
}

TEST_F(WeaponEvolutionTest, PiecesInFlightAreCreditedWithTheLatestHitAndWaitWhileTheObjectIsOff) {
    PlayerEvolutionHandler& h = StartHandler(1);
    WeaponEvolveObject& evolve = Target(100);
    evolve.TakeDamage(3, {});
    Frames(2);
    evolve.TakeDamage(6, {});
    UntilArrived(evolve);
    EXPECT_EQ(values.size(), 6u);
    // All six pieces pay 6 / 3 = 2, the share of the second hit, for 13 in total. Paying each
    // hit's own share would give 1 + 3 + 6 = 10.
    EXPECT_FLOAT_EQ(h.EvolveValue(), 1 + 6 * 2.0f);

    evolve.TakeDamage(3, {});
    Frames(1);
    evolve.gameObject().SetActive(false);
    std::vector<Vector3> before;
    for (GameObject* piece : Pieces()) before.push_back(piece->transform().position());
    Frames(10);
    evolve.gameObject().SetActive(true);
    // Switching the object on again does not restart the pieces; the next hit does, and then six
    // pieces carry 1 each, from 13 to 19.
    Frames(10);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Pieces()[i]->transform().position(), before[i]) << i;
    evolve.TakeDamage(3, {});
    UntilArrived(evolve);
    EXPECT_FLOAT_EQ(h.EvolveValue(), 13 + 6);
}

// Hits come in every volley while the tower shoots at one: once the pool holds
// enough pieces, hits and flights allocate nothing.
TEST_F(WeaponEvolutionTest, HitsAndFlightsOfAWarmedUpObjectAllocateNothing) {
    StartHandler(1);
    WeaponEvolveObject& evolve = Target(100);
    evolve.TakeDamage(3, {});
    UntilArrived(evolve);
    values.reserve(16);  // the test's own records
    raised.reserve(raised.size() + 16);
    // If allocations were not being counted, the count of 0 below would prove nothing.
    ASSERT_TRUE(test::AllocationScope::counting());
    test::AllocationScope scope;
    evolve.TakeDamage(3, {});
    for (int i = 0; i < 60; ++i) Frames(1);
    EXPECT_EQ(evolve.PiecesInFlight(), 0);
    EXPECT_EQ(scope.count(), 0);
}

// --- The layout kind ---

struct WeaponEvolveKindTest : WeaponEvolutionTest {
    void SetUp() override {
        WeaponEvolutionTest::SetUp();
        RegisterFinishTrackKinds();
    }
    const LevelLayout& Layout(const std::string& objects) { return layouts.Load("Evolve", objects); }
    // Fires straight down the middle, from z 0 towards z 20, past a block at z 10. At a speed of
    // 10 the block is about a second away and the full path takes two.
    Bullet& Shot(float damage) {
        Bullet* b = pools->GetFromPool<Bullet>("Bullet", Vector3{0, 1, 0}, engine::Quaternion::Identity(), false);
        EXPECT_NE(b, nullptr);
        b->SetBulletType(Weapon::Types::Revolver);
        b->Fire(damage, 0, {0, 1, 20});
        return *b;
    }
    stackshot::test::LayoutFiles layouts;
};

TEST_F(WeaponEvolveKindTest, BulletsHitTheBlockUntilTheRunnerReachesItsFrontAnywhereAcrossTheTrack) {
    StartHandler(1);
    const LevelLayout& layout = Layout(R"({"kind": "WeaponEvolveObject", "position": [0, 0, 10], "health": 20})");
    GameObject& level = GameObject::Create("Level");
    layout.objects[0].type->build(layout.objects[0], level.transform());
    Frames(1);
    GameObject& go = level.transform().Find("WeaponEvolveObject")->gameObject();
    auto& evolve = *go.GetComponent<WeaponEvolveObject>();
    EXPECT_EQ(go.layer(), engine::Layers::NameToLayer("Target"));
    EXPECT_EQ(evolve.healthText->text, "20");

    Shot(2.5f);
    // 1.2 s covers the bullet's second and the short flight of the pieces. The label drops by the
    // whole part of 2.5, from 20 to 18, while the bar gets the full 2.5.
    Seconds(1.2f);
    EXPECT_EQ(evolve.healthText->text, "18") << "hit once, by its front";
    EXPECT_FLOAT_EQ(handler->EvolveValue(), 1 + 2.5f) << "its pieces arrived";

    // The runner passes the front off to the side of the block.
    auto& runner = GameObject::Create("Runner");
    runner.SetTag("Player");
    // The box spans x 3.5 to 4.5 and its front is at z 7.25, still short of the block, so the
    // collider must stay on. Moved to z 9.4 it reaches 9.65, and the collider goes off.
    runner.transform().SetPosition({4, 0, 7});
    auto& box = runner.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize({1, 2, 0.5f});
    box.SetCenter({0, 1, 0});
    Frames(2);
    EXPECT_TRUE(evolve.baseCollider->enabled());
    runner.transform().SetPosition({4, 0, 9.4f});
    Frames(3);
    EXPECT_FALSE(evolve.baseCollider->enabled());

    Bullet& late = Shot(2.5f);
    Seconds(2.2f);
    EXPECT_EQ(evolve.healthText->text, "18");
    EXPECT_FALSE(late.Active());
    EXPECT_FLOAT_EQ(handler->EvolveValue(), 1 + 2.5f);
}

TEST_F(WeaponEvolveKindTest, BadSettingsFailAtLoadInOneLineNamingTheObjectAndTheField) {
    // Each row breaks one field. A single zero among the three sizes is enough to be refused,
    // while the screen offset is refused here with all three at 0.
    struct Case {
        const char* object;
        const char* field;
    } cases[] = {
        {R"({"kind": "WeaponEvolveObject", "name": "Crystal", "health": -1})", "objects[0].health"},
        {R"({"kind": "WeaponEvolveObject", "name": "Crystal", "size": [2, 0, 1]})", "objects[0].size"},
        {R"({"kind": "WeaponEvolveObject", "name": "Crystal", "reachWidth": 0})", "objects[0].reachWidth"},
        {R"({"kind": "WeaponEvolveObject", "name": "Crystal", "screenMoveOffset": [0, 0, 0]})",
         "objects[0].screenMoveOffset"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        test::ExpectRefused([&] { Layout(c.object); }, {"Evolve.json", c.field, "WeaponEvolveObject \"Crystal\""});
    }
}

}  // namespace
}  // namespace stackshot::test
