/*
 * Runs a pool manager inside a real runtime scene and checks which item it hands out, in what
 * state, and how items come back. The fixture's scene builder creates the manager and sets the
 * pointer the tests use, so Load has to run first. Items are built by a template that adds a
 * probe, which records what was already set when the item woke or was enabled. The tests then
 * compare those records, the item pointers and the pool sizes, stepping frames by hand where a
 * timer is involved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/pool/PoolManager.h"
#include "game/pool/PooledObject.h"
#include "tests/support/AllocationCounter.h"

namespace stackshot::test {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Template;
using engine::Transform;
using engine::Vector3;

// Remembers where its object was, and what its template had set, when it woke.
struct Probe : engine::Component {
    int configured = 0;
    // -1 means Awake has not run, which keeps that case apart from a 0 read before the template
    // set its value.
    int configuredAtAwake = -1;
    Vector3 positionAtEnable;
    Transform* parentAtEnable = nullptr;
    void Awake() override { configuredAtAwake = configured; }
    // Each enabling overwrites both fields, so after an item is reused they describe the latest
    // hand-out.
    void OnEnable() override {
        positionAtEnable = transform().position();
        parentAtEnable = transform().parent();
    }
};

// The template does not add this to its items, so asking a pool for it exercises the lookup of a
// component that isn't there.
struct Marker : engine::Component {};

Template Item(const std::string& name) {
    return {name, [name](Transform* parent) -> GameObject& {
                GameObject& go = GameObject::Create(name, parent);
                // If Awake ran inside AddComponent, the probe would record 0 instead of 7.
                go.AddComponent<Probe>().configured = 7;  // set after the component exists
                go.AddComponent<PooledObject>();
                return go;
            }};
}

struct PoolManagerTest : ::testing::Test {
    engine::Runtime rt;
    PoolManager* pools = nullptr;

    // The builder keeps its own copy of the list. Tests read the pools straight after this call
    // without stepping a frame, so they must be filled by the time LoadScene returns, although the
    // list is assigned only after the component is added.
    void Load(std::vector<PoolManager::Pool> list) {
        rt.scenes().SetBuildList({"Game"});
        rt.scenes().RegisterBuilder("Game", [this, list](engine::Scene&) {
            pools = &GameObject::Create("Pools").AddComponent<PoolManager>();
            pools->pools = list;
        });
        rt.scenes().LoadScene("Game");
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) rt.Step(dt);
    }
    // A snapshot in pool order. It doesn't follow later growth, so call it again after a hand-out
    // that may add an item.
    std::vector<GameObject*> Items(size_t pool) const {
        std::vector<GameObject*> out;
        for (auto& ref : pools->pooledItems[pool]) out.push_back(ref.Get());
        return out;
    }
};

TEST_F(PoolManagerTest, UpFrontSizeFallsBackToTheDefaultForZeroOrLess) {
    // The size is left untouched here, so its expected count of 1 is the field's own default,
    // while an explicit 0 or -3 ends up as 10.
    PoolManager::Pool byDefault;
    byDefault.Name = "Default";
    byDefault.Prefab = Item("d");
    Load({{"Zero", 0, Item("z")}, {"Negative", -3, Item("n")}, byDefault, {"Four", 4, Item("f")}});
    const size_t expected[] = {10, 10, 1, 4};
    for (size_t p = 0; p < 4; ++p) {
        ASSERT_EQ(pools->pooledItems[p].size(), expected[p]) << pools->pools[p].Name;
        for (GameObject* item : Items(p)) {
            EXPECT_TRUE(item->GetComponent<Probe>()->HasAwoken());  // woke once, then went to sleep
            EXPECT_FALSE(item->activeSelf());
            EXPECT_EQ(item->transform().parent(), &pools->transform());
        }
    }
}

TEST_F(PoolManagerTest, AFullPoolGrowsByOneForGoodAndTheLowestFreeItemIsReusedFirst) {
    Load({{"A", 2, Item("a")}});
    GameObject* first = pools->GetFromPool("A");
    GameObject* second = pools->GetFromPool("A");
    // Both items are out, so this call has to make a third, which is appended after the others.
    GameObject* third = pools->GetFromPool("A");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(Items(0), (std::vector<GameObject*>{first, second, third}));
    EXPECT_TRUE(third->activeInHierarchy());

    // Freed in the opposite order to the one expected back, so getting `first` shows that position
    // in the pool decides, not the time of release.
    third->SetActive(false);
    first->SetActive(false);
    EXPECT_EQ(pools->GetFromPool("A"), first);
    EXPECT_EQ(pools->GetFromPool("A"), third);
    EXPECT_EQ(pools->pooledItems[0].size(), 3u);
}

TEST_F(PoolManagerTest, ItemsArePlacedAndParentedBeforeTheyWake) {
    Load({{"A", 1, Item("a")}});
    Transform& holder = GameObject::Create("Holder").transform();
    // Away from the origin on purpose: a position taken as local to the holder would put the item
    // at (11, 2, 3) instead of (1, 2, 3).
    holder.SetPosition({10, 0, 0});
    const Quaternion turn = Quaternion::Euler(0, 90, 0);

    GameObject* item = pools->GetFromPool("A", {1, 2, 3}, turn, holder);
    auto* probe = item->GetComponent<Probe>();
    EXPECT_EQ(probe->configuredAtAwake, 7);  // the template had finished before Awake
    EXPECT_EQ(probe->positionAtEnable, (Vector3{1, 2, 3}));
    EXPECT_EQ(probe->parentAtEnable, &holder);
    EXPECT_NEAR(Quaternion::Angle(item->transform().rotation(), turn), 0, 0.01f);

    // With one item in the pool, freeing it makes the next call reuse it, so the same probe
    // records the second position.
    item->SetActive(false);
    pools->GetFromPool("A", {4, 5, 6});
    EXPECT_EQ(probe->positionAtEnable, (Vector3{4, 5, 6}));
}

TEST_F(PoolManagerTest, AnItemHandedOutInactiveIsStillFreeAndALackingComponentGivesNull) {
    Load({{"A", 1, Item("a")}});
    // The last argument leaves the item inactive. It therefore still counts as free, and the
    // second call picks the same one and moves it from x = 1 to x = 2.
    Probe* first = pools->GetFromPool<Probe>("A", {1, 0, 0}, false);
    Probe* again = pools->GetFromPool<Probe>("A", {2, 0, 0}, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(first->transform().position(), (Vector3{2, 0, 0}));

    // Placed and activated all the same.
    EXPECT_EQ(pools->GetFromPool<Marker>("A", {3, 0, 0}, true), nullptr);
    EXPECT_TRUE(first->gameObject().activeInHierarchy());
    EXPECT_EQ(first->transform().position(), (Vector3{3, 0, 0}));
    // Still one item: three hand-outs in a row found it free, because the first two left it
    // inactive.
    EXPECT_EQ(pools->pooledItems[0].size(), 1u);
}

TEST_F(PoolManagerTest, AnItemUnderAnInactiveParentIsFreeAndComesBackVisible) {
    Load({{"A", 1, Item("a")}});
    GameObject& holder = GameObject::Create("Holder");
    GameObject* item = pools->GetFromPool("A");
    item->transform().SetParent(&holder.transform());
    // The item's own flag stays on while the hierarchy hides it. A free check based on activeSelf
    // would call it busy and grow the pool to two.
    holder.SetActive(false);
    ASSERT_TRUE(item->activeSelf());

    // No parent is passed, so the item moves back under the manager, and leaving the inactive
    // holder is what makes it visible again.
    EXPECT_EQ(pools->GetFromPool("A", {0, 0, 5}), item);
    EXPECT_TRUE(item->activeInHierarchy());
    EXPECT_EQ(item->transform().parent(), &pools->transform());
    EXPECT_EQ(pools->pooledItems[0].size(), 1u);
}

TEST_F(PoolManagerTest, OnlyTheFirstPoolOfANameIsUsedAndAnUnknownNameGivesNothingQuietly) {
    Load({{"A", 1, Item("first")}, {"A", 3, Item("second")}});
    EXPECT_EQ(pools->GetFromPool("A")->name(), "first");
    // The single item of the first pool is out, so that pool grows to 2 even though the second "A"
    // has three idle items.
    EXPECT_EQ(pools->GetFromPool("A")->name(), "first");  // grows the first pool
    EXPECT_EQ(pools->pooledItems[0].size(), 2u);
    EXPECT_EQ(pools->pooledItems[1].size(), 3u);

    // Capturing starts after the load, so the empty log speaks for the two failed lookups alone.
    engine::LogCapture log;
    EXPECT_EQ(pools->GetFromPool("a"), nullptr);  // names are case-sensitive
    EXPECT_EQ(pools->GetFromPool<Probe>("Missing", true), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PoolManagerTest, ReturnToPoolWaitsForItsTimerAndBringsTheItemBackUnderTheManager) {
    Load({{"A", 2, Item("a")}});
    Transform& holder = GameObject::Create("Holder").transform();
    // Placed under another parent so that the check below can tell a real move back to the manager
    // from an item that never left it.
    GameObject* now = pools->GetFromPool("A", {}, Quaternion::Identity(), holder);
    GameObject* later = pools->GetFromPool("A");

    // A delay of 0 still leaves the item active until a frame has run.
    pools->ReturnToPool(*now, 0);
    pools->ReturnToPool(*later, 0.5f);
    EXPECT_TRUE(now->activeSelf());  // not within the call
    Frames(1);
    EXPECT_FALSE(now->activeSelf());
    EXPECT_EQ(now->transform().parent(), &pools->transform());
    EXPECT_TRUE(later->activeSelf());
    // Frames last 0.1 s here, so one plus four of them reach the 0.5 s delay.
    Frames(4);
    EXPECT_FALSE(later->activeSelf());
}

TEST_F(PoolManagerTest, APooledObjectReturnsAfterItsLifetimeUnlessDisabledFirst) {
    Load({{"A", 3, Item("a")}});
    auto items = Items(0);
    auto* forever = items[0]->GetComponent<PooledObject>();
    auto* timed = items[1]->GetComponent<PooledObject>();
    auto* interrupted = items[2]->GetComponent<PooledObject>();
    // `forever` keeps its default lifetime and is expected to be out still after the whole 1.5 s.
    timed->lifeTime = interrupted->lifeTime = 1;

    forever->Spawn("A", {1, 0, 0}, Quaternion::Identity());
    timed->Spawn("A", {2, 0, 0}, Quaternion::Euler(0, 45, 0));
    interrupted->Spawn("A", {3, 0, 0}, Quaternion::Identity());
    EXPECT_EQ(timed->poolName, "A");
    EXPECT_EQ(timed->transform().position(), (Vector3{2, 0, 0}));
    EXPECT_TRUE(timed->gameObject().activeSelf());

    Frames(5);
    // This is at 0.5 s. A timer that survived the disabling would run out at 1 s and take the item
    // away before the check at 1.5 s.
    interrupted->gameObject().SetActive(false);  // its holder is done early
    interrupted->gameObject().SetActive(true);   // and takes it again by hand
    Frames(10);
    EXPECT_TRUE(forever->gameObject().activeSelf());
    EXPECT_FALSE(timed->gameObject().activeSelf());
    EXPECT_TRUE(interrupted->gameObject().activeSelf());
}

TEST_F(PoolManagerTest, HandingOutAndFreeingItemsAllocatesNothing) {
    Load({{"A", 4, Item("a")}, {"B", 4, Item("b")}});
    Transform& holder = GameObject::Create("Holder").transform();
    // Three plain hand-outs and one typed one use exactly the four items of "B", so the pool
    // doesn't grow, and all four are freed before the frame runs. "B" is listed second, so the
    // name search also has to pass "A".
    auto cycle = [&] {
        for (int i = 0; i < 3; ++i) pools->GetFromPool("B", {1, 0, 0}, Quaternion::Identity(), holder);
        pools->GetFromPool<Probe>("B", {2, 0, 0}, true);
        for (auto& ref : pools->pooledItems[1]) ref.Get()->SetActive(false);
        rt.Step(1.0f / 60.0f);
    };
    // Warm-up: the holder's child list and the frame's start queues reach their size.
    cycle();
    cycle();
    // Without a working counter the zero below would prove nothing.
    ASSERT_TRUE(test::AllocationScope::counting());
    test::AllocationScope scope;
    for (int i = 0; i < 5; ++i) cycle();
    EXPECT_EQ(scope.count(), 0);
    EXPECT_EQ(pools->pooledItems[1].size(), 4u);
}

TEST_F(PoolManagerTest, AReservedPoolIsMadeAtOnceAndHandsOutThatManyWithoutMakingMore) {
    Load({{"A", 2, Item("a")}, {"B", 2, Item("b")}});
    // The number is a total, not an addition: 2 becomes 6, not 8.
    pools->Reserve("B", 6);
    pools->Reserve("B", 3);        // smaller than it is: nothing
    pools->Reserve("Missing", 4);  // no such pool: nothing
    ASSERT_EQ(pools->pooledItems[0].size(), 2u);
    ASSERT_EQ(pools->pooledItems[1].size(), 6u);
    for (GameObject* item : Items(1)) {
        EXPECT_TRUE(item->GetComponent<Probe>()->HasAwoken());
        EXPECT_FALSE(item->activeSelf());
        EXPECT_EQ(item->transform().parent(), &pools->transform());
    }
    const std::vector<GameObject*> made = Items(1);
    for (int i = 0; i < 6; ++i) ASSERT_NE(pools->GetFromPool("B", {1, 0, 0}), nullptr);
    // Comparing pointers in order also catches an item being replaced, which the size alone would
    // miss.
    EXPECT_EQ(Items(1), made);  // all six handed out, none made
    ASSERT_NE(pools->GetFromPool("B", {1, 0, 0}), nullptr);
    EXPECT_EQ(pools->pooledItems[1].size(), 7u);  // past the reserve it grows as before
}

}  // namespace
}  // namespace stackshot::test
