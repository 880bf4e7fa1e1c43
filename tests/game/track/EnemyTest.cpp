/*
 * Sends bullets into an enemy and checks its counter, its effects, the money it releases and its
 * delayed removal. The fixture supplies a pool for the hit and death effects, and `Build`
 * assembles an enemy with a label, an animator and a hidden money child. Tests call
 * `OnBulletEntered` directly, so no collision is simulated, and then step frames to watch the
 * timed parts.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "game/track/Enemy.h"
#include "game/pool/PoolManager.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace stackshot::test {
namespace {

struct EnemyTest : test::ProgressionWorld {
    const engine::Vector3 at{1, 0, 30};
    // The controller has a single state and no transitions that could use up a trigger, so
    // `GetBool` still reads one as set after it has fired. The animator is given a pointer to this
    // member, which therefore has to outlive it.
    engine::AnimatorController controller =
        engine::AnimatorControllerBuilder().Trigger("Hit").Trigger("Die").State("Idle", 1, true).Build();
    PoolManager* pools = nullptr;
    Enemy* enemy = nullptr;
    engine::GameObject* display = nullptr;
    engine::TextMesh* label = nullptr;
    engine::Transform* money = nullptr;
    engine::Animator* animator = nullptr;

    void SetUp() override {
        ProgressionWorld::SetUp();
        auto& managers = engine::GameObject::Create("Pools", nullptr, false);
        pools = &managers.AddComponent<PoolManager>();
        // One copy per pool, created under the pool's own name, which is what `Effect` searches
        // for. The lambda captures `name` by value because it is kept beyond the loop pass.
        for (const char* name : {"HitFX", "EnemyDieFX"})
            pools->pools.push_back({name, 1, {name, [name](engine::Transform* parent) -> engine::GameObject& {
                                                  return engine::GameObject::Create(name, parent);
                                              }}});
        managers.SetActive(true);
    }

    // The enemy stays inactive until its fields are filled in. Another call makes a new enemy and
    // repoints the fixture's members to it.
    void Build(int health) {
        auto& go = engine::GameObject::Create("Enemy", nullptr, false);
        go.transform().SetPosition(at);
        go.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
        animator = &go.AddComponent<engine::Animator>();
        animator->SetController(&controller);
        display = &engine::GameObject::Create("HealthDisplay", &go.transform());
        label = &engine::GameObject::Create("Text", &display->transform()).AddComponent<engine::TextMesh>();
        money = &engine::GameObject::Create("Money", &go.transform(), false).transform();
        enemy = &go.AddComponent<Enemy>();
        enemy->enemyHealth = health;
        enemy->healthText = label;
        enemy->money = money;
        enemy->animator = animator;
        go.SetActive(true);
    }
    // A bare object is enough, as the tests only look at whether the enemy switches it off.
    engine::GameObject& Bullet() { return engine::GameObject::Create("Bullet"); }
    engine::GameObject* Effect(const char* name) {
        auto* fx = pools->transform().Find(name);
        return fx ? &fx->gameObject() : nullptr;
    }
};

// The 50 passed as damage is ignored: 3 becomes 2. From 150 the count would be 149, which is cut
// to 100, though the starting label shows the uncut 150.
TEST_F(EnemyTest, EachBulletCountsOnePointWithinZeroToHundred) {
    struct Case {
        int health;
        const char* shownAfterOne;
    } cases[] = {{3, "2"}, {150, "100"}};
    for (const Case& c : cases) {
        Build(c.health);
        EXPECT_EQ(label->text, std::to_string(c.health));
        auto& bullet = Bullet();
        enemy->OnBulletEntered(50, bullet);
        EXPECT_EQ(label->text, c.shownAfterOne);
        EXPECT_FALSE(bullet.activeSelf());
        EXPECT_TRUE(animator->GetBool("Hit"));
        EXPECT_FALSE(animator->GetBool("Die"));
        ASSERT_TRUE(Effect("HitFX")->activeSelf());
        EXPECT_EQ(Effect("HitFX")->transform().position(), at + engine::Vector3(0, 2, 0));
        // Switched off so that the next case sees the effect come on through its own hit.
        Effect("HitFX")->SetActive(false);
    }
}

TEST_F(EnemyTest, ThirdBulletKillsReleasesTheMoneyAndTheEnemyGoesTwoSecondsLater) {
    Build(3);
    enemy->OnBulletEntered(1, Bullet());
    enemy->OnBulletEntered(1, Bullet());
    EXPECT_TRUE(display->activeSelf());
    enemy->OnBulletEntered(1, Bullet());

    EXPECT_EQ(label->text, "0");
    EXPECT_FALSE(display->activeSelf());
    EXPECT_TRUE(animator->GetBool("Die"));
    EXPECT_FALSE(enemy->gameObject().GetComponent<engine::BoxCollider>()->enabled());
    ASSERT_TRUE(Effect("EnemyDieFX")->activeSelf());
    EXPECT_EQ(Effect("EnemyDieFX")->transform().position(), at + engine::Vector3(0, 3, 0));
    EXPECT_TRUE(money->gameObject().activeSelf());
    // Detached from the enemy, the money stays visible when the enemy is deactivated.
    EXPECT_EQ(money->parent(), nullptr);

    // A bullet that still arrives is left alone.
    Effect("HitFX")->SetActive(false);
    auto& late = Bullet();
    enemy->OnBulletEntered(1, late);
    EXPECT_TRUE(late.activeSelf());
    EXPECT_FALSE(Effect("HitFX")->activeSelf());

    Seconds(0.4f);
    // Within 0.4 s the money has moved 10 along z from where the enemy stands.
    EXPECT_EQ(money->position(), at + engine::Vector3(0, 0, 10));
    EXPECT_TRUE(enemy->gameObject().activeSelf());
    // Brings the time since the kill to 2.1 s, just past the removal.
    Seconds(1.7f);
    EXPECT_FALSE(enemy->gameObject().activeSelf());
    EXPECT_TRUE(money->gameObject().activeInHierarchy());
}

TEST_F(EnemyTest, TheFallenEnemyGoesInTheFrameTwoSecondsOn) {
    Build(1);
    enemy->OnBulletEntered(1, Bullet());
    // Stays -1 if the enemy is still there after 180 frames. Two seconds at 60 frames per second
    // make 120.
    int gone = -1;
    for (int frame = 1; frame <= 180 && gone < 0; ++frame) {
        Frames(1);
        if (!enemy->gameObject().activeSelf()) gone = frame;
    }
    EXPECT_EQ(gone, 120);
}

// Switching off and on at 1 s cancels the removal instead of pausing it: by the end 3 s have
// passed since the kill, and a resumed wait would have run out too.
TEST_F(EnemyTest, SwitchedOffBeforeItGoesTheRemovalIsDropped) {
    Build(1);
    enemy->OnBulletEntered(1, Bullet());
    Seconds(1);
    enemy->gameObject().SetActive(false);
    enemy->gameObject().SetActive(true);
    Seconds(2);
    EXPECT_TRUE(enemy->gameObject().activeSelf());
}

}  // namespace
}  // namespace stackshot::test
