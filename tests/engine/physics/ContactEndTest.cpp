// How contacts end when a collider leaves: at once, with an exit on both sides.
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace stackshot::test {
using namespace engine;

using PhysicsContactEnd = PhysicsTest;

// The calls are taken in two windows, straight after the act and after the next frame, which
// separates exits sent at once from those that wait for a step.
TEST_F(PhysicsContactEnd, LeavingEndsTheContact) {
    struct Leave {
        const char* name;
        std::function<void(BoxCollider&)> act;
        Calls atOnce, atNextFrame;
    };
    const Calls bothExit{"a.Exit(b)", "b.Exit(a)"};
    // In both lists a is told before b for each kind of call, and the comparison depends on that
    // order.
    const Calls stayThenExit{"a.Stay(b)", "b.Stay(a)", "a.Exit(b)", "b.Exit(a)"};
    const Leave cases[] = {
        {"collider disabled", [](BoxCollider& a) { a.SetEnabled(false); }, bothExit, {}},
        {"object deactivated", [](BoxCollider& a) { a.gameObject().SetActive(false); }, bothExit, {}},
        {"parent deactivated", [](BoxCollider& a) { a.transform().parent()->gameObject().SetActive(false); }, bothExit, {}},
        {"object destroyed at once", [](BoxCollider& a) { GameObject::DestroyImmediate(a.gameObject()); }, bothExit, {}},
        // A deferred destroy happens after the frame's physics: one more stay first.
        {"object destroyed", [](BoxCollider& a) { GameObject::Destroy(a.gameObject()); }, {}, stayThenExit},
        {"collider destroyed", [](BoxCollider& a) { GameObject::Destroy(a); }, {}, stayThenExit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own runtime in s. The fixture has one as well, so calls here must go
        // through s to reach the right objects.
        PhysicsScene s;
        GameObject& parent = GameObject::Create("p");
        // The unit boxes are 0.5 apart and so overlap by half. The parent has neither collider nor
        // recorder and adds no calls.
        auto& a = s.Box("a", {0, 0, 0}, {1, 1, 1}, true, &parent);
        s.Box("b", {0, 0, 0.5f});
        s.Step();
        ASSERT_EQ(s.Take(), (Calls{"a.Enter(b)", "b.Enter(a)"}));
        // Some acts destroy a at once, so a must not be used after this; the checks compare
        // recorded names only.
        c.act(a);
        EXPECT_EQ(s.Take(), c.atOnce);
        s.Step();
        EXPECT_EQ(s.Take(), c.atNextFrame);
        // One more frame must be silent, so the exit is not reported twice.
        s.Step();
        EXPECT_EQ(s.Take(), Calls{});
    }
}

TEST_F(PhysicsContactEnd, ColliderEnabledAgainEntersAgain) {
    auto& a = Box("a", {0, 0, 0});
    Box("b", {0, 0, 0});
    Step();
    a.SetEnabled(false);
    // Drops the enters and the exits so far, leaving only what follows the second enabling.
    Take();
    a.SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Calls{"a.Enter(b)", "b.Enter(a)"}));
}

// A target that destroys at once whatever enters it, as a bullet hit would.
struct Shredder : Component {
    // This runs while the world is still reporting the contacts of the step, so the other collider
    // goes away in the middle of that work.
    void OnTriggerEnter(Collider& other) override { GameObject::DestroyImmediate(other.gameObject()); }
};

TEST_F(PhysicsContactEnd, CollidersDestroyedFromCallbacksEndTheirContactsCleanly) {
    auto& target = Box("t", {0, 0, 0});
    target.gameObject().AddComponent<Shredder>();
    // Refs can be tested after their object is destroyed, which plain references would not allow.
    // With radius 0.2, b1 and b2 at 0.4 from the centre overlap the target, whose faces are at
    // 0.5; b3 at 9 is clear of it.
    Ref<GameObject> bullets[] = {&Sphere("b1", {0, 0, 0.4f}, 0.2f).gameObject(),
                                 &Sphere("b2", {0, 0, -0.4f}, 0.2f).gameObject(),
                                 &Sphere("b3", {0, 0, 9}, 0.2f).gameObject()};
    Step();
    Calls calls = Take();
    // Keeps only what the target was told, so the order of the bullets' own calls does not matter.
    std::erase_if(calls, [](const std::string& c) { return c.rfind("t.", 0) != 0; });
    // Each exit comes right after its enter, before the next bullet enters: the destroy ends the
    // contact inside the callback.
    EXPECT_EQ(calls, (Calls{"t.Enter(b1)", "t.Exit(b1)", "t.Enter(b2)", "t.Exit(b2)"}));
    EXPECT_FALSE(bullets[0]);
    EXPECT_FALSE(bullets[1]);
    EXPECT_TRUE(bullets[2]);
    // The freed slots are reused by newcomers without confusion.
    bullets[2]->transform().SetPosition({0, 0, 0});
    // A newcomer away from the target, so only b3, just moved onto it, may show up in the calls.
    Sphere("b4", {0, 0, 5}, 0.2f);
    Step();
    calls = Take();
    std::erase_if(calls, [](const std::string& c) { return c.rfind("t.", 0) != 0; });
    EXPECT_EQ(calls, (Calls{"t.Enter(b3)", "t.Exit(b3)"}));
}

TEST_F(PhysicsContactEnd, AThrowingListenerIsLoggedAndTheOthersStillHear) {
    struct Thrower : Component {
        void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
    };
    auto& a = Box("a", {0, 0, 0});
    // Box has already added a recorder to this object, so a has two listeners for the same enter
    // and only one of them throws.
    a.gameObject().AddComponent<Thrower>();
    Box("b", {0, 0, 0});
    LogCapture log;
    Step();
    EXPECT_EQ(Take(), (Calls{"a.Enter(b)", "b.Enter(a)"}));
    // Only a has the throwing listener and it hears one enter, so one error is logged.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("boom"));
}

// Unloading: the objects of a scene being unloaded hear nothing any more, while a
// collider of a scene that stays loaded sees its contacts with them end.
TEST_F(PhysicsContactEnd, AnUnloadEndsContactsSilentlyForWhatUnloads) {
    rt.scenes().SetBuildList({"Main", "Level"});
    rt.scenes().RegisterBuilder("Level", [this](Scene&) {
        Box("area", {0, 0, 0});
        Box("wall", {0, 0, 5}, {1, 1, 1}, false);
    });
    rt.scenes().LoadSceneAsync("Level", LoadSceneMode::Additive);
    Step();
    WithBody(Box("runner", {0, 0, 0.5f}, {1, 1, 1}, false));
    Box("sensor", {0, 0, 5.5f});
    Step();
    ASSERT_EQ(Take(), (Calls{"area.Enter(runner)", "runner.Enter(area)", "wall.Enter(sensor)", "sensor.Enter(wall)"}));
    // Loads and unloads happen after the frame's physics, which still reports stays.
    auto ends = [this] {
        Calls calls = Take();
        std::erase_if(calls, [](const std::string& c) { return c.find(".Stay(") != std::string::npos; });
        return calls;
    };
    rt.scenes().UnloadSceneAsync("Level");
    Step();
    EXPECT_EQ(ends(), (Calls{"runner.Exit(area)", "sensor.Exit(wall)"}));
    rt.scenes().LoadSceneAsync("Level", LoadSceneMode::Additive);
    Step(2);
    Take();
    rt.scenes().LoadSceneAsync("Main");  // a reload of everything, as a restart does
    Step();
    EXPECT_EQ(ends(), Calls{});
}

}  // namespace stackshot::test
