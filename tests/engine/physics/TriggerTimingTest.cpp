// When in the frame contacts are found and reported.
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace stackshot::test {
using namespace engine;

using PhysicsTiming = PhysicsTest;

namespace {

// Moves its object to z = 0 at its first chance in one of the frame's phases.
struct Mover : Component {
    enum Where { Fixed, Frame, Late } where = Fixed;
    bool done = false;
    void FixedUpdate() override { Go(Fixed); }
    void Update() override { Go(Frame); }
    void LateUpdate() override { Go(Late); }
    void Go(Where w) {
        if (w != where || done) return;
        done = true;
        transform().SetPosition({0, 0, 0});
    }
};

// Notes where its object is when it enters something.
struct WhereOnEnter : Component {
    Vector3 at;
    void OnTriggerEnter(Collider&) override { at = transform().position(); }
};

}  // namespace

TEST_F(PhysicsTiming, MovesAreSeenByTheNextPhysicsPhase) {
    struct Case {
        const char* name;
        Mover::Where where;
        int enterFrame;  // frames are counted from 1; components start in frame 1
    };
    const Case cases[] = {
        // Frame 1's fixed step comes before Start, so the first fixed update is frame 2's.
        {"moved in a fixed update (frame 2): that same step", Mover::Fixed, 2},
        {"moved in an update (frame 1): the next frame's step", Mover::Frame, 2},
        {"moved in a late update (frame 1): the next frame's step", Mover::Late, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        s.Box("a", {0, 0, 0});
        s.Box("b", {0, 0, 5}).gameObject().AddComponent<Mover>().where = c.where;
        int frame = 0;
        while (s.calls.empty() && frame < 5) {
            ++frame;
            s.Step();
        }
        EXPECT_EQ(frame, c.enterFrame);
        EXPECT_EQ(s.Take(), (Calls{"a.Enter(b)", "b.Enter(a)"}));
    }
}

TEST_F(PhysicsTiming, ContactsUseThePosesAfterBodiesMoved) {
    Box("gate", {0, 0, 1}, {4, 4, 0.2f});
    auto& runner = Box("runner", {0, 1, 0}, {1, 1, 0.2f});
    auto& body = runner.gameObject().AddComponent<Rigidbody>();
    body.useGravity = false;
    body.velocity = {0, 0, 60};  // one metre per step: into the gate in the first step
    auto& probe = runner.gameObject().AddComponent<WhereOnEnter>();
    Step();
    EXPECT_EQ(Take(), (Calls{"gate.Enter(runner)", "runner.Enter(gate)"}));
    EXPECT_NEAR(probe.at.z, 1.0f, 1e-4f);
}

TEST_F(PhysicsTiming, AReactionInACallbackComesBeforeTheNextStep) {
    struct Stopper : Component {
        void OnTriggerEnter(Collider&) override { gameObject().GetComponent<Rigidbody>()->velocity = {}; }
    };
    Box("wall", {0, 2, 1.5f});
    auto& runner = Box("runner", {0, 2, 0});
    auto& body = runner.gameObject().AddComponent<Rigidbody>();
    body.useGravity = false;
    body.velocity = {0, 0, 6};  // 0.1 per step; touches the wall after 5 steps
    runner.gameObject().AddComponent<Stopper>();
    Step(20);
    EXPECT_NEAR(runner.transform().position().z, 0.5f, 1e-4f);
}

}  // namespace stackshot::test
