/*
 * Exercises pooled one-shot effects, rings of reusable particle copies and the rising money label.
 * In the first fixture Load builds a scene with one pool per effect kind and with the rings a test
 * has prepared, then steps a frame so that the ring copies exist. Tests reach the objects through
 * the managers' own lists, where a destroyed copy reads as null. The money label has a separate
 * fixture with a scene of its own, and time moves in steps of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/renderdata/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/feedback/ParticleManager.h"
#include "game/feedback/VFXManager.h"
#include "game/finish/MoneyParticle.h"
#include "game/pool/PoolManager.h"
#include "tests/support/AllocationCounter.h"

namespace stackshot::test {
namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Quaternion;
using engine::Template;
using engine::Transform;
using engine::Vector3;
using ParticleType = ParticleManager::ParticleType;

Template Sparks(const std::string& name) {
    // The name is captured by value because the factory runs after this function has returned.
    return {name, [name](Transform* parent) -> GameObject& {
                GameObject& go = GameObject::Create(name, parent);
                auto& ps = go.AddComponent<ParticleSystem>();
                // With no automatic start, a playing system proves that a manager started it.
                ps.playOnAwake = false;
                ps.looping = false;
                ps.duration = 1;
                ps.burstCount = 5;
                ps.emissionRate = 0;
                return go;
            }};
}

ParticleManager::ParticleClass Ring(ParticleType type, const std::string& name, int copies) {
    ParticleManager::ParticleClass ring;
    ring.name = name;
    ring.particleType = type;
    ring.particlePrefab = Sparks(name);
    ring.poolCount = copies;
    return ring;
}

struct EffectsTest : ::testing::Test {
    engine::Runtime rt;
    PoolManager* pools = nullptr;
    ParticleManager* particles = nullptr;
    VFXManager* vfx = nullptr;
    // Copied into the manager while the scene is built, so fill it before calling Load. Left
    // empty, the scene has no rings.
    std::vector<ParticleManager::ParticleClass> rings;

    void Load() {
        rt.scenes().SetBuildList({"Game"});
        rt.scenes().RegisterBuilder("Game", [this](engine::Scene&) {
            auto& managers = GameObject::Create("Managers");
            pools = &managers.AddComponent<PoolManager>();
            // The pools are added in the order of FxKind, so an effect's value is also its index
            // in pooledItems: 1 is Money, 2 is GateEnter, 4 is Plank. The finish burst comes after
            // them and is therefore the last entry. Tests depend on this order.
            for (int t = 0; t < kFxKindCount; ++t) {
                const std::string name(PoolNameOf(static_cast<FxKind>(t)));
                pools->pools.push_back({name, 1, Sparks(name)});
            }
            pools->pools.push_back({"FinishObjectFX", 1, Sparks("FinishObjectFX")});
            vfx = &managers.AddComponent<VFXManager>();
            particles = &GameObject::Create("Particles").AddComponent<ParticleManager>();
            particles->particleClasses = rings;
        });
        rt.scenes().LoadScene("Game");
        rt.Step(1.0f / 60.0f);  // the rings are built on the first frame
    }
    // Looks the references up at the time of the call, so call it again after a copy may have been
    // destroyed or replaced.
    std::vector<ParticleSystem*> Copies(size_t ring) const {
        std::vector<ParticleSystem*> out;
        for (auto& ref : particles->particleClasses[ring].particles) out.push_back(ref.Get());
        return out;
    }
};

TEST_F(EffectsTest, EachEffectTypeComesFromThePoolNamedAfterIt) {
    const char* expected[] = {"BulletHitFX", "MoneyFX", "GateEnterFX", "GateHitFX", "PlankFX", "BrickFX"};
    for (int t = 0; t < kFxKindCount; ++t) EXPECT_EQ(PoolNameOf(static_cast<FxKind>(t)), expected[t]);
    // The first value past the end has an empty name instead of reading beyond the table.
    EXPECT_EQ(PoolNameOf(static_cast<FxKind>(kFxKindCount)), "");

    Load();
    const Quaternion turn = Quaternion::Euler(0, 30, 0);
    vfx->Play(FxKind::Money, {1, 2, 3});
    vfx->Play(FxKind::GateEnter, {4, 5, 6}, turn);
    GameObject* money = pools->pooledItems[1].front().Get();
    GameObject* gate = pools->pooledItems[2].front().Get();
    EXPECT_TRUE(money->activeSelf());
    EXPECT_EQ(money->transform().position(), (Vector3{1, 2, 3}));
    EXPECT_TRUE(gate->activeSelf());
    EXPECT_NEAR(Quaternion::Angle(gate->transform().rotation(), turn), 0, 0.01f);
    // Index 0 is BulletHit, which was not asked for, so its copy is still inactive.
    EXPECT_FALSE(pools->pooledItems[0].front().Get()->activeSelf());
    // A kind without a pool must not bring the game down.
    EXPECT_NO_THROW(vfx->Play(static_cast<FxKind>(42), {}));
}

TEST_F(EffectsTest, TheFinishBurstIsDrawnWithTheGivenMaterial) {
    Load();
    engine::Material hexagon;
    vfx->PlayFinishObjectFX({0, 0, 9}, &hexagon);
    GameObject* burst = pools->pooledItems.back().front().Get();
    EXPECT_TRUE(burst->activeSelf());
    EXPECT_EQ(burst->transform().position(), (Vector3{0, 0, 9}));
    EXPECT_EQ(burst->GetComponent<ParticleSystem>()->renderer.sharedMaterial, &hexagon);
}

TEST_F(EffectsTest, ARingHandsOutItsCopiesInTurnAndRestartsTheOldest) {
    // Two rings share one type, and the first in the list is expected to serve it.
    rings = {Ring(ParticleType::StoneHit, "first", 3), Ring(ParticleType::StoneHit, "second", 2)};
    Load();
    EXPECT_EQ(ParticleManager::scr(), particles);
    const auto copies = Copies(0);
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[0]->transform().parent(), particles->transform().Find("Particles"));

    // Three plays use each of the three copies once, so the fourth play below comes round to
    // copies[0].
    for (int k = 0; k < 3; ++k) particles->PlayParticle(ParticleType::StoneHit, {static_cast<float>(k), 0, 0});
    for (ParticleSystem* copy : copies) EXPECT_TRUE(copy->isPlaying());
    // Half a second is within the duration of 1, so the copy is still in mid-burst when it is
    // taken again.
    rt.Step(0.5f);
    ASSERT_GT(copies[0]->time(), 0.4f);
    particles->PlayParticle(ParticleType::StoneHit, {9, 0, 0}, Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(copies[0]->time(), 0);  // started over
    EXPECT_EQ(copies[0]->transform().position(), (Vector3{9, 0, 0}));
    EXPECT_NEAR(Quaternion::Angle(copies[0]->transform().rotation(), Quaternion::Euler(0, 90, 0)), 0, 0.01f);
    // The second ring stays idle even when the first has no free copy left.
    for (ParticleSystem* unused : Copies(1)) EXPECT_FALSE(unused->isPlaying());
}

TEST_F(EffectsTest, ACopyFollowsItsParentUntilItIsPlayedAgain) {
    rings = {Ring(ParticleType::ArrowHit, "arrow", 1)};
    Load();
    ParticleSystem* copy = Copies(0).front();
    Transform& target = GameObject::Create("Target").transform();
    target.SetPosition({0, 0, 10});

    // The position is in world space. With the target at (0, 0, 10) the copy keeps an offset of
    // (0, 1, 0), so moving the target to x = 5 carries it to (5, 1, 10).
    particles->PlayParticle(ParticleType::ArrowHit, {0, 1, 10}, &target);
    EXPECT_EQ(copy->transform().parent(), &target);
    target.SetPosition({5, 0, 10});
    EXPECT_EQ(copy->transform().position(), (Vector3{5, 1, 10}));

    particles->PlayParticle(ParticleType::ArrowHit, {2, 2, 2});
    // Without a parent the copy moves back under the manager itself, so it no longer depends on
    // the target.
    EXPECT_EQ(copy->transform().parent(), &particles->transform());
    EXPECT_EQ(copy->transform().position(), (Vector3{2, 2, 2}));
}

TEST_F(EffectsTest, ACopyDestroyedWithItsParentIsReplaced) {
    rings = {Ring(ParticleType::LaserHit, "laser", 1)};
    Load();
    GameObject& target = GameObject::Create("Target");
    particles->PlayParticle(ParticleType::LaserHit, {}, &target.transform());
    // The copy is a child of the target and goes with it. After the step its place in the ring
    // reads as null.
    GameObject::Destroy(target);
    rt.Step(1.0f / 60.0f);
    ASSERT_EQ(Copies(0).front(), nullptr);

    // Coming to the empty place, the ring builds a new copy there and plays it at once.
    particles->PlayParticle(ParticleType::LaserHit, {1, 0, 0});
    ParticleSystem* fresh = Copies(0).front();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->isPlaying());
    EXPECT_EQ(fresh->transform().position(), (Vector3{1, 0, 0}));
}

TEST_F(EffectsTest, AMissingRingIsLoggedAndPlaysNothing) {
    rings = {Ring(ParticleType::Grinder, "empty", 0)};
    Load();
    engine::LogCapture log;
    // Two different failures: this type has a ring with no copies, the next has no ring. Each logs
    // one error.
    particles->PlayParticle(ParticleType::Grinder, {});
    particles->PlayParticle(ParticleType::AxeHit, {});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(EffectsTest, PlayingEffectsInSteadyStateAllocatesNothing) {
    rings = {Ring(ParticleType::BulletHit, "hit", 2)};
    Load();
    Transform& target = GameObject::Create("Target").transform();
    // One frame covers moving a copy under a target, moving one back under the manager, and taking
    // a pooled effect.
    auto frame = [&] {
        particles->PlayParticle(ParticleType::BulletHit, {1, 0, 0}, &target);
        particles->PlayParticle(ParticleType::BulletHit, {2, 0, 0});
        vfx->Play(FxKind::Plank, {0, 0, 1}, Quaternion::Identity());
        // Index 4 is Plank. Switching its only copy off makes it available again, so the next
        // frame can reuse it.
        pools->pooledItems[4].front()->SetActive(false);
        rt.Step(1.0f / 60.0f);
    };
    // The first rounds may still allocate, for instance while lists grow, so they run before the
    // count starts.
    for (int i = 0; i < 3; ++i) frame();
    // Without a working counter a count of 0 would prove nothing, so the test stops here in that
    // case.
    ASSERT_TRUE(test::AllocationScope::counting());
    test::AllocationScope scope;
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(scope.count(), 0);
}

TEST_F(EffectsTest, TheScenesManagerIsForgottenWithItsScene) {
    Load();
    ASSERT_EQ(ParticleManager::scr(), particles);
    GameObject::Destroy(particles->gameObject());
    rt.Step(1.0f / 60.0f);
    // The static pointer must be cleared on destruction, or callers would reach a dead manager.
    EXPECT_EQ(ParticleManager::scr(), nullptr);
}

struct MoneyParticleTest : ::testing::Test {
    engine::Runtime rt;
    GameObject* effect = nullptr;
    MoneyParticle* money = nullptr;
    engine::TextMesh* label = nullptr;

    void SetUp() override {
        rt.scenes().SetBuildList({"Game"});
        rt.scenes().RegisterBuilder("Game", [this](engine::Scene&) {
            // Created inactive, so that moneyText is set before the effect is first switched on.
            effect = &GameObject::Create("PlusMoneyFX", nullptr, false);
            label = &GameObject::Create("Label", &effect->transform()).AddComponent<engine::TextMesh>();
            money = &effect->AddComponent<MoneyParticle>();
            money->moneyText = label;
        });
        rt.scenes().LoadScene("Game");
        effect->SetActive(true);
    }
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest whole frame: 0.25 s is 15 frames and 0.3 s is 18.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) rt.Step(1.0f / 60.0f);
    }
};

TEST_F(MoneyParticleTest, TheLabelShowsTheAmountRisesFadesAndSwitchesTheEffectOff) {
    money->SetMoneyText(55);
    EXPECT_EQ(label->text, "$55");
    Seconds(0.25f);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_GT(label->transform().localPosition().y, 0.5f);
    EXPECT_LT(label->color.a, 1);
    // The total is now 33 frames or 0.55 s, and the rise has ended and switched the effect off.
    Seconds(0.3f);
    EXPECT_FALSE(effect->activeSelf());
    // The label stays at the top when the effect goes off. Switching the effect on is what puts
    // its place and opacity back.
    EXPECT_NEAR(label->transform().localPosition().y, MoneyParticle::kRise, 1e-4f);

    effect->SetActive(true);  // taken from the pool again
    EXPECT_EQ(label->transform().localPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(label->color.a, 1);
    money->SetMoneyText(52.5f);
    EXPECT_EQ(label->text, "$52.5");
}

TEST_F(MoneyParticleTest, ALabelSwitchedOffEarlyIsLeftAloneByItsOldRise) {
    money->SetMoneyText(10);
    Seconds(0.25f);
    effect->SetActive(false);  // returned early
    effect->SetActive(true);   // and taken again
    // No new amount is set after the second activation, so movement or a switch-off here could
    // only come from the old rise. It has to end when the effect is switched off.
    Seconds(0.5f);             // past where the old rise would have ended
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(label->transform().localPosition(), (Vector3{0, 0, 0}));
}

}  // namespace
}  // namespace stackshot::test
