// Trigger and collision raisers: tag matching, the information line, the delayed
// call, and contacts whose raiser was switched off or whose other side is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/wiring/CollisionEventRaiser.h"
#include "game/wiring/TriggerEventRaiser.h"

namespace stackshot::test {
using namespace stackshot::framework;
namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Vector3;

// Places raisers in a one-scene runtime and moves other colliders in and out of their reach, one
// physics step per frame, so that a delay can be counted in frames. The trigger tests build their
// objects with Raiser and Other, move them with Enter and Leave, and read two records: calls,
// filled by the wired listener, and the captured log, counted by Lines. The collision tests use
// the same runtime and log but take their objects and their record from SolidContact. Positions
// are set first and Step is called afterwards, because contacts are found in the physics step.
struct FrameworkContactRaisers : ::testing::Test {
    engine::Runtime rt;
    engine::LogCapture log;
    std::vector<std::string> calls;  // "<other object>" per call of a wired list

    FrameworkContactRaisers() {
        rt.scenes().SetBuildList({"Main"});
        rt.scenes().LoadScene("Main");
    }
    // One frame of exactly one physics step.
    void Step(int frames = 1) {
        // The tests' frame counts rest on a fixed step of 1/60 s: a delay of 0.5 s is 30 frames.
        for (int i = 0; i < frames; ++i) rt.Step(rt.clock().fixedDeltaTime);
    }
    // The object stays where Create puts it. The tests rely on that being the origin, the spot
    // Enter moves the others to.
    template <class R>
    R& Raiser(const std::string& tag, float startDuration) {
        auto& go = GameObject::Create("Raiser");
        go.AddComponent<BoxCollider>().SetIsTrigger(true);
        auto& r = go.AddComponent<R>();
        r.tag = tag;
        r.startDuration = startDuration;
        r.onHappened.AddListener([this](engine::Collider& other) { calls.push_back(other.gameObject().name()); });
        return r;
    }
    // A collider far away, to be moved into the raiser's volume.
    GameObject& Other(const std::string& name, const std::string& tag) {
        auto& go = GameObject::Create(name);
        go.SetTag(tag);
        go.transform().SetPosition({0, 50, 0});
        go.AddComponent<BoxCollider>();
        return go;
    }
    static void Enter(GameObject& go) { go.transform().SetPosition({0, 0, 0}); }
    static void Leave(GameObject& go) { go.transform().SetPosition({0, 50, 0}); }
    int Lines(const std::string& text) const {
        int n = 0;
        // Each comparison adds 0 or 1. The text must match in full and at Info level, so the same
        // words logged as an error do not count.
        for (const auto& line : log.Lines()) n += line.level == engine::LogLevel::Info && line.text == text;
        return n;
    }
};

TEST_F(FrameworkContactRaisers, ATaggedEnterIsAnnouncedAtOnceAndCalledAfterTheDelay) {
    Raiser<TriggerEnter>("Player", 0.5f);
    auto& player = Other("Player1", "Player");
    auto& stranger = Other("Stranger", "Untagged");
    Step();
    Enter(player);
    Enter(stranger);
    Step();
    EXPECT_EQ(Lines("[TriggerEventRaiser]: TriggerEnter"), 1);
    // Counts the whole capture, so an unexpected line of another level or text fails here too.
    EXPECT_EQ(log.Lines().size(), 1u) << "the untagged collider is not announced";
    // The contact frame is already past: 29 more frames make 29/60 = 0.483 s, and the single frame
    // after them reaches 0.5 s.
    Step(29);
    EXPECT_TRUE(calls.empty()) << "called before its 0.5 s";
    Step();
    EXPECT_EQ(calls, std::vector<std::string>{"Player1"});
    // The collider stays inside for another second, which must not bring a second call.
    Step(60);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(FrameworkContactRaisers, EachKindCallsOnItsOwnContactStep) {
    // The other collider is inside for three physics steps, then leaves.
    struct Case {
        const char* line;
        int calls;
        // The raiser type is a template argument and cannot be stored in a table, so each row
        // holds a captureless lambda that names it.
        TriggerEventRaiser& (*make)(FrameworkContactRaisers&);
    };
    const Case cases[] = {
        {"[TriggerEventRaiser]: TriggerEnter", 1,
         [](FrameworkContactRaisers& f) -> TriggerEventRaiser& { return f.Raiser<TriggerEnter>("Player", 0); }},
        {"[TriggerEventRaiser]: TriggerStay", 2,
         [](FrameworkContactRaisers& f) -> TriggerEventRaiser& { return f.Raiser<TriggerStay>("Player", 0); }},
        {"[TriggerEventRaiser]: TriggerExit", 1,
         [](FrameworkContactRaisers& f) -> TriggerEventRaiser& { return f.Raiser<TriggerExit>("Player", 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Loading the scene again removes the previous case's raiser, which matches the same tag
        // and would add its own calls and log lines to this case.
        rt.scenes().LoadScene("Main");
        calls.clear();
        log.Clear();
        auto& raiser = c.make(*this);
        int heard = 0;
        // A listener added in code runs beside the wired one, so both records must reach the same
        // count.
        const auto id = raiser.AddListener([&heard](engine::Collider&) { ++heard; });
        auto& player = Other("P", "Player");
        Step();
        Enter(player);
        // Enter belongs to the first of these steps and stay to the second and third; exit comes
        // in the first step after Leave. That gives 1, 2 and 1 calls.
        Step(3);
        Leave(player);
        Step(3);
        EXPECT_EQ(Lines(c.line), c.calls);
        EXPECT_EQ(static_cast<int>(calls.size()), c.calls);
        EXPECT_EQ(heard, c.calls);
        raiser.RemoveListener(id);
        Enter(player);
        Step(3);
        EXPECT_EQ(heard, c.calls) << "a removed code listener is not called";
    }
}

TEST_F(FrameworkContactRaisers, DisableEventIgnoresNewContactsButLetsAWaitingCallThrough) {
    auto& raiser = Raiser<TriggerEnter>("Player", 0.5f);
    auto& first = Other("First", "Player");
    auto& second = Other("Second", "Player");
    Step();
    Enter(first);
    Step();
    raiser.DisableEvent();
    Enter(second);
    // 40 frames outlast the 30 of the delay, so a call for the second collider would have shown up
    // by now.
    Step(40);
    EXPECT_EQ(calls, std::vector<std::string>{"First"});
    EXPECT_EQ(Lines("[TriggerEventRaiser]: TriggerEnter"), 1);
    raiser.EnableEvent();
    // The second collider went in while the raiser was off and is still inside, so it has to leave
    // and come back to make a new enter contact.
    Leave(second);
    Step();
    Enter(second);
    // One frame for the contact and 30 for the delay.
    Step(31);
    EXPECT_EQ(calls, (std::vector<std::string>{"First", "Second"}));
}

TEST_F(FrameworkContactRaisers, AWaitingCallWhoseColliderWasDestroyedIsDropped) {
    Raiser<TriggerEnter>("Player", 0.5f);
    auto& player = Other("Player1", "Player");
    Step();
    Enter(player);
    Step();
    // The call is already waiting here; the 40 frames that follow run past the moment it was due.
    GameObject::Destroy(player);
    Step(40);
    EXPECT_TRUE(calls.empty());
}

TEST_F(FrameworkContactRaisers, ARaiserDestroyedWhileACallWaitsCallsNothing) {
    auto& raiser = Raiser<TriggerEnter>("Player", 0.2f);
    auto& player = Other("Player1", "Player");
    Step();
    Enter(player);
    Step();
    GameObject::Destroy(raiser.gameObject());
    // The 0.2 s delay is 12 frames, so 30 are well past it.
    Step(30);
    EXPECT_TRUE(calls.empty());
}

// The collision raisers hear the solid contacts of the physics world: the raiser
// moves with a kinematic body, and "Enemy1" is a body whose collider sits on an
// untagged child, so the tag is matched on the body's object.
struct SolidContact {
    // The members are initialised in the order they are declared, and each creates an object in
    // the loaded scene. The enemy must stand before the hand, which takes it as its parent.
    GameObject& raiserObject = Solid("Raiser", nullptr, true, true);
    GameObject& enemy = Solid("Enemy1", nullptr, true, false, "Enemy");
    GameObject& hand = Solid("Hand", &enemy, false, true);
    GameObject& wall = Solid("Wall", nullptr, false, true);
    std::vector<std::string> heard;  // "<object>/<collider's object>/<body's object>"

    static GameObject& Solid(const std::string& name, GameObject* parent, bool body, bool collider,
                             const std::string& tag = "Untagged") {
        auto& go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
        go.SetTag(tag);
        // A child is not placed on its own: it moves with its parent, so moving the enemy carries
        // the hand's collider along.
        if (!parent) go.transform().SetPosition({0, 50, 0});
        if (body) {
            auto& rb = go.AddComponent<engine::Rigidbody>();
            // Kinematic and without gravity, the bodies stay where the test puts them between
            // steps.
            rb.isKinematic = true;
            rb.useGravity = false;
        }
        if (collider) go.AddComponent<BoxCollider>();
        return go;
    }
    template <class R>
    R& Raiser(float startDuration) {
        // The raiser starts at the same spot as the enemy and the wall. Call this before the first
        // Step, or the physics would begin with all three in one place.
        raiserObject.transform().SetPosition({0, 0, 0});
        auto& r = raiserObject.AddComponent<R>();
        r.tag = "Enemy";
        r.startDuration = startDuration;
        r.onHappened.AddListener([this](const Collision& c) {
            heard.push_back(c.gameObject->name() + "/" + c.collider->gameObject().name() + "/" +
                            c.rigidbody->gameObject().name());
        });
        return r;
    }
    void Touch() {
        // Enemy and wall go to opposite sides of the raiser and touch it in the same step, so the
        // tag alone decides which contact is heard.
        enemy.transform().SetPosition({0, 0, 0.5f});
        wall.transform().SetPosition({0, 0, -0.5f});
    }
    void Part() {
        enemy.transform().SetPosition({0, 50, 0});
        wall.transform().SetPosition({0, -50, 0});
    }
};

TEST_F(FrameworkContactRaisers, CollisionRaisersHearSolidContactsWithTheTaggedBody) {
    SolidContact s;
    s.Raiser<CollisionEnter>(0.1f);
    Step();
    s.Touch();
    Step();
    EXPECT_EQ(Lines("[CollisionEventRaiser]: CollisionEnter"), 1) << "the untagged wall is not announced";
    EXPECT_TRUE(s.heard.empty());
    // 0.1 s is 6 frames after the contact frame.
    Step(6);
    EXPECT_EQ(s.heard, std::vector<std::string>{"Enemy1/Hand/Enemy1"});
}

TEST_F(FrameworkContactRaisers, EachCollisionKindCallsOnItsOwnContactStep) {
    // The body is in contact for three physics steps, then leaves.
    struct Case {
        const char* line;
        int calls;
        void (*make)(SolidContact&);
    };
    const Case cases[] = {
        {"[CollisionEventRaiser]: CollisionEnter", 1, [](SolidContact& s) { s.Raiser<CollisionEnter>(0); }},
        {"[CollisionEventRaiser]: CollisionStay", 2, [](SolidContact& s) { s.Raiser<CollisionStay>(0); }},
        {"[CollisionEventRaiser]: CollisionExit", 1, [](SolidContact& s) { s.Raiser<CollisionExit>(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        rt.scenes().LoadScene("Main");
        log.Clear();
        // Built after the load, since its members create their objects in the scene that is loaded
        // at that moment.
        SolidContact s;
        c.make(s);
        Step();
        s.Touch();
        Step(3);
        s.Part();
        Step(3);
        EXPECT_EQ(Lines(c.line), c.calls);
        EXPECT_EQ(static_cast<int>(s.heard.size()), c.calls);
    }
}

}  // namespace
}  // namespace stackshot::test
