/*
 * Records the order in which the engine calls components, and compares it with the exact sequence
 * expected. Probe components append their id and callback name to g_calls, the tests step the
 * runtime frame by frame, and Take hands over the calls made since the last look. The cases follow
 * objects through creation, activation, disabling, destruction and scene loads. Several act from
 * inside a callback, where it matters whether a change takes effect at once or waits for a later
 * phase. The final tests cover dispatch masks and keeping a world pose when the parent changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace stackshot::test {
using namespace engine;

namespace {

// Shared by the probes of a test, so that calls from different objects end up in one order. SetUp
// empties it because it outlives each fixture.
std::vector<std::string> g_calls;

struct Probe : Component {
    std::string id;
    explicit Probe(std::string i) : id(std::move(i)) {}
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void Update() override { g_calls.push_back(id + ".Update"); }
    void LateUpdate() override { g_calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

// Overrides no callback, so its callback mask has to come out as 0.
struct Passive : Component {};

struct LifecycleTest : ::testing::Test {
    Runtime rt;
    Scene* scene = nullptr;
    void SetUp() override {
        g_calls.clear();
        rt.scenes().SetBuildList({"Main"});
        scene = &rt.scenes().LoadScene("Main");
    }
    // Empties the log as it returns it, so each expectation covers only the calls since the
    // previous one.
    std::vector<std::string> Take() { return std::exchange(g_calls, {}); }
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, ActiveObjectAwakensAtOnceAndStartsAtNextUpdatePhase) {
    GameObject::Create("a").AddComponent<Probe>("a");
    // Awake and OnEnable run inside AddComponent, before any frame. Start waits for the next
    // update phase.
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    rt.Step(0.016f);
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
    rt.Step(0.016f);
    EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectRunsNothingUntilActivated) {
    // The last argument creates the object inactive, which holds back Awake as well as OnEnable
    // until SetActive.
    GameObject& go = GameObject::Create("a", nullptr, false);
    go.AddComponent<Probe>("a");
    rt.Step(0.016f);
    EXPECT_TRUE(Take().empty());
    go.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    rt.Step(0.016f);
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveParentKeepsChildAsleep) {
    GameObject& parent = GameObject::Create("p", nullptr, false);
    GameObject& child = GameObject::Create("c", &parent.transform());
    child.AddComponent<Probe>("c");
    // The child's own flag is on. It sleeps only because of its parent, so activating the parent
    // alone must wake it.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(Take().empty());
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(Take(), (Calls{"c.OnDisable"}));
}

struct Spawner : Component {
    void Update() override {
        // Spawns only once. Otherwise the second step would add another set of calls to the
        // expected ones.
        if (spawned) return;
        spawned = true;
        GameObject::Create("late").AddComponent<Probe>("late");
    }
    bool spawned = false;
};

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    GameObject::Create("s").AddComponent<Spawner>();
    rt.Step(0.016f);
    // Awake and OnEnable at creation, no Update in the frame it was born in.
    EXPECT_EQ(Take(), (Calls{"late.Awake", "late.OnEnable"}));
    // Only now does the new object get Start, followed by Update and LateUpdate in the same frame.
    rt.Step(0.016f);
    EXPECT_EQ(Take(), (Calls{"late.Start", "late.Update", "late.LateUpdate"}));
}

struct Killer : Component {
    GameObject* victim = nullptr;
    void Update() override {
        if (victim) GameObject::Destroy(*victim);
        // Cleared after the request so that later updates do not use a pointer to a destroyed
        // object.
        victim = nullptr;
    }
};

TEST_F(LifecycleTest, DestroyIsDeferredToTheDestroyPhase) {
    GameObject& victim = GameObject::Create("v");
    victim.AddComponent<Probe>("v");
    Ref<GameObject> ref(&victim);
    rt.Step(0.016f);
    // Discards the calls of the first frame, Start included, so that the list below covers only
    // the frame of the destruction.
    Take();
    GameObject& k = GameObject::Create("k");
    k.AddComponent<Killer>().victim = &victim;
    rt.Step(0.016f);  // killer starts and updates: the victim still late-updates this frame
    EXPECT_EQ(Take(), (Calls{"v.Update", "v.LateUpdate", "v.OnDisable", "v.OnDestroy"}));
    // The Ref turns false once its object is destroyed, where the plain reference victim would be
    // left dangling.
    EXPECT_FALSE(ref);
    rt.Step(0.016f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DisabledBeforeStartStartsWhenEnabledAgain) {
    GameObject& go = GameObject::Create("a");
    auto& p = go.AddComponent<Probe>("a");
    // Disabled after Awake and OnEnable but before the first step. Start stays pending and must
    // run once after the component is enabled again, while Awake must not repeat.
    p.SetEnabled(false);
    rt.Step(0.016f);
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    p.SetEnabled(true);
    rt.Step(0.016f);
    EXPECT_EQ(Take(), (Calls{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyNeverAwokenSkipsOnDestroy) {
    GameObject& go = GameObject::Create("a", nullptr, false);
    go.AddComponent<Probe>("a");
    // The component never awoke, so it has nothing to undo: neither OnDisable nor OnDestroy is
    // called.
    GameObject::Destroy(go);
    rt.Step(0.016f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, SceneLoadCreatesEverythingBeforeTheFirstAwake) {
    struct Finder : Component {
        // Looks for an object that the builder creates after this one. It can be found only if
        // Awake is held back until the whole builder has run.
        void Awake() override { found = gameObject().scene()->Find("second") != nullptr; }
        bool found = false;
    };
    Finder* finder = nullptr;
    rt.scenes().SetBuildList({"Main", "Other"});
    rt.scenes().RegisterBuilder("Other", [&](Scene&) {
        finder = &GameObject::Create("first").AddComponent<Finder>();
        GameObject::Create("second");
        // Checked inside the builder: the object is active, yet its Awake has not run.
        EXPECT_FALSE(finder->HasAwoken());
    });
    auto op = rt.scenes().LoadSceneAsync("Other", LoadSceneMode::Additive);
    EXPECT_FALSE(op->isDone());
    rt.Step(0.016f);  // requested in an earlier frame: completes now
    ASSERT_TRUE(op->isDone());
    ASSERT_NE(finder, nullptr);
    EXPECT_TRUE(finder->found);
    // Additive loading keeps the first scene, so there are two.
    EXPECT_EQ(rt.scenes().sceneCount(), 2);
}

TEST_F(LifecycleTest, SingleLoadDisablesThenDestroysTheOldScene) {
    GameObject::Create("a").AddComponent<Probe>("a");
    GameObject::Create("b").AddComponent<Probe>("b");
    Take();
    // Loads a scene of the same name in the default mode, which replaces the old one. The old
    // objects still get their full frame first. Both are then disabled before either is destroyed,
    // so an OnDisable never meets a neighbour that is already gone.
    rt.scenes().LoadSceneAsync("Main");
    rt.Step(0.016f);
    Calls calls = Take();
    Calls expected{"a.Start",      "b.Start",     "a.Update",    "b.Update",    "a.LateUpdate",
                   "b.LateUpdate", "a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"};
    EXPECT_EQ(calls, expected);
    // The new scene has the same name but must hold none of the old objects.
    EXPECT_EQ(rt.scenes().GetActiveScene()->rootCount(), 0);
}

TEST_F(LifecycleTest, ListenersAddedWhileALoadIsAnnouncedHearFromTheNextLoad) {
    // Enough additions inside one call that a list growing in place would move
    // the listeners still to be called in it.
    std::vector<std::string> heard;
    bool added = false;
    rt.scenes().SetBuildList({"Main", "Other"});
    rt.scenes().AddLoadedListener([&](Scene& loaded) {
        heard.push_back("first:" + loaded.name());
        // Returns the old flag and sets it in one step, so the sixteen listeners are added during
        // the first load only.
        if (std::exchange(added, true)) return;
        for (int i = 0; i < 16; ++i)
            rt.scenes().AddLoadedListener([&heard, i](Scene& s) { heard.push_back(std::to_string(i) + ":" + s.name()); });
    });
    rt.scenes().AddLoadedListener([&](Scene& loaded) { heard.push_back("second:" + loaded.name()); });
    rt.scenes().LoadScene("Other", LoadSceneMode::Additive);
    // Neither the added listeners nor a second call of the old ones may show up in the load that
    // was being announced.
    EXPECT_EQ(heard, (Calls{"first:Other", "second:Other"}));
    heard.clear();
    rt.scenes().LoadScene("Main", LoadSceneMode::Additive);
    // Two original listeners plus sixteen added ones. They are called in the order they were
    // added, so listener 15 is at index 2 + 15 = 17.
    ASSERT_EQ(heard.size(), 18u);
    EXPECT_EQ(heard[0], "first:Main");
    EXPECT_EQ(heard[1], "second:Main");
    EXPECT_EQ(heard[17], "15:Main");
}

TEST_F(LifecycleTest, PassiveComponentsAreNotDispatched) {
    for (int i = 0; i < 3; ++i) GameObject::Create("p").AddComponent<Passive>();
    EXPECT_EQ(CallbackMaskOf<Passive>(), 0u);
    // The mask is worked out per type: Probe overrides Update, so that bit is set.
    EXPECT_NE(CallbackMaskOf<Probe>() & callback::Update, 0u);
    rt.Step(0.016f);
}

TEST_F(LifecycleTest, ReparentKeepsWorldPose) {
    GameObject& a = GameObject::Create("a");
    a.transform().SetPosition({10, 0, 0});
    a.transform().SetLocalScale({2, 2, 2});
    GameObject& b = GameObject::Create("b");
    b.transform().SetPosition({12, 4, 0});
    b.transform().SetParent(&a.transform());
    // The parent sits at x 10 with scale 2, so world (12, 4) becomes local ((12 - 10) / 2, 4 / 2)
    // = (1, 2). Going back, 10 + 2 * 1 = 12 leaves the world position unchanged.
    EXPECT_FLOAT_EQ(b.transform().localPosition().x, 1);
    EXPECT_FLOAT_EQ(b.transform().localPosition().y, 2);
    EXPECT_FLOAT_EQ(b.transform().position().x, 12);
    EXPECT_EQ(a.transform().Find("b"), &b.transform());
}

}  // namespace
}  // namespace stackshot::test
