// Solid contacts: which pairs are in contact, what each side hears and when, and
// how they end when a collider leaves in the middle of the callbacks.
#include <functional>

#include "engine/physics/Collision.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace stackshot::test {
using namespace engine;

using PhysicsCollisions = PhysicsTest;

TEST_F(PhysicsCollisions, ContactHitsTouchesAndPartsOnBothObjects) {
    struct Catch : Component {
        Collision last;
        int calls = 0;
        // Only the stay is overridden, so calls leaves out the step of the hit, and last holds the
        // latest touch.
        void OnCollisionStay(const Collision& c) override {
            last = c;
            ++calls;
        }
    };
    auto& wall = Box("wall", {0, 0, 0}, {1, 1, 1}, false);
    auto& mover = WithBody(Box("mover", {0, 0, 3}, {1, 1, 1}, false));
    auto& body = *mover.gameObject().GetComponent<Rigidbody>();
    body.velocity = {0, 0, -2};  // kinematic: counts as still
    auto& seenByWall = wall.gameObject().AddComponent<Catch>();
    Step();
    EXPECT_EQ(Take(), Calls{});
    // Centres 0.5 apart with unit boxes, so they overlap; at 3 apart they were clear of each
    // other.
    mover.transform().SetPosition({0, 0, 0.5f});
    Step();
    EXPECT_EQ(Take(), (Calls{"wall.Hit(mover)", "mover.Hit(wall)"}));
    Step(2);
    EXPECT_EQ(Take(), (Calls{"wall.Touch(mover)", "mover.Touch(wall)", "wall.Touch(mover)", "mover.Touch(wall)"}));
    EXPECT_EQ(seenByWall.calls, 2);
    EXPECT_EQ(seenByWall.last.collider.Get(), &mover);
    EXPECT_EQ(seenByWall.last.rigidbody.Get(), &body);
    EXPECT_EQ(seenByWall.last.gameObject.Get(), &mover.gameObject());
    EXPECT_EQ(seenByWall.last.relativeVelocity, Vector3{});
    mover.transform().SetPosition({0, 0, 3});
    Step();
    EXPECT_EQ(Take(), (Calls{"wall.Part(mover)", "mover.Part(wall)"}));
    Step();
    EXPECT_EQ(Take(), Calls{});
}

TEST_F(PhysicsCollisions, TheCollisionNamesTheOtherBodyAndHowFastItCloses) {
    struct Catch : Component {
        Collision first;
        void OnCollisionEnter(const Collision& c) override { first = c; }
    };
    // A falling body whose collider is on a child; the tag belongs to the body's object.
    GameObject& crate = GameObject::Create("crate");
    crate.transform().SetPosition({0, 5, 0});
    auto& body = crate.AddComponent<Rigidbody>();
    // Without gravity the speed at impact is still exactly 3, so it can be compared without a
    // tolerance.
    body.useGravity = false;
    body.velocity = {0, -3, 0};
    auto& lid = Box("lid", {0, 5, 0}, {1, 1, 1}, false, &crate);
    auto& floor = Box("floor", {0, 0, 0}, {4, 1, 4}, false);
    auto& seen = floor.gameObject().AddComponent<Catch>();
    // The boxes meet when their centres are 1 apart, so the lid has 4 units to fall at speed 3,
    // about 1.33 s, which these steps have to cover.
    Step(120);
    // Empties the call log, which this test does not compare.
    Take();
    EXPECT_EQ(seen.first.collider.Get(), &lid);
    EXPECT_EQ(seen.first.rigidbody.Get(), &body);
    EXPECT_EQ(seen.first.gameObject.Get(), &crate);
    // The velocity is the other side's as seen from the one told: the floor is still, so it hears
    // the body's own.
    EXPECT_EQ(seen.first.relativeVelocity, (Vector3{0, -3, 0}));
}

// Each case builds "a" and "b" around the origin and says what they hear.
struct SolidCase {
    const char* name;
    std::function<void(PhysicsScene&)> build;
    Calls heard;
};

TEST_F(PhysicsCollisions, WhichPairsAreInSolidContact) {
    const Calls hit{"a.Hit(b)", "b.Hit(a)"};
    const SolidCase cases[] = {
        {"a body's box on a still box",
         [](PhysicsScene& s) {
             s.WithBody(s.Box("a", {0, 0, 0}, {1, 1, 1}, false));
             // Centres 1 apart and boxes 1 wide: the faces only touch, and that already counts as
             // contact.
             s.Box("b", {1, 0, 0}, {1, 1, 1}, false);
         },
         hit},
        {"two bodies",
         [](PhysicsScene& s) {
             s.WithBody(s.Box("a", {0, 0, 0}, {1, 1, 1}, false));
             // Half the box plus the radius is 1, the distance between the centres, so this pair
             // only touches as well.
             s.WithBody(s.Sphere("b", {0, 0, 1}, 0.5f, false));
         },
         hit},
        {"a body's collider on a child",
         [](PhysicsScene& s) {
             s.Box("a", {0, 0, 0}, {1, 1, 1}, false);
             GameObject& c = s.Object("c", {0, 0, 0});
             // The body sits on the parent, which has no collider. Kinematic keeps it from falling
             // away before the check.
             c.AddComponent<Rigidbody>().isKinematic = true;
             s.Box("b", {0, 0, 0}, {1, 1, 1}, false, &c);
         },
         hit},
        {"two still solids",
         [](PhysicsScene& s) {
             // The boxes overlap fully, but a solid contact needs a body on at least one side.
             s.Box("a", {0, 0, 0}, {1, 1, 1}, false);
             s.Box("b", {0, 0, 0}, {1, 1, 1}, false);
         },
         {}},
        {"a body's solid in a trigger: a trigger contact only",
         [](PhysicsScene& s) {
             s.WithBody(s.Box("a", {0, 0, 0}, {1, 1, 1}, false));
             // Box() makes a trigger unless told otherwise, and one trigger is enough to make the
             // whole pair a trigger contact.
             s.Box("b", {0, 0, 0});
         },
         (Calls{"a.Enter(b)", "b.Enter(a)"})},
        {"spheres apart on the diagonal, boxes around them overlap",
         [](PhysicsScene& s) {
             s.WithBody(s.Sphere("a", {0, 0, 0}, 0.5f, false));
             // The centres are about 1.13 apart, more than the two radii together, while 0.8 on
             // each axis is less than 1, so only the surrounding boxes overlap.
             s.Sphere("b", {0.8f, 0.8f, 0}, 0.5f, false);
         },
         {}},
        {"two colliders on one body",
         [](PhysicsScene& s) {
             auto& a = s.WithBody(s.Box("a", {0, 0, 0}, {1, 1, 1}, false));
             // Placed below a's object, so both colliders belong to the one body there.
             s.Box("b", {0, 0, 0}, {1, 1, 1}, false, &a.gameObject());
         },
         {}},
        {"layers that ignore each other",
         [](PhysicsScene& s) {
             s.world().IgnoreLayerCollision(0, 5, true);
             s.WithBody(s.Box("a", {0, 0, 0}, {1, 1, 1}, false));
             s.Box("b", {0, 0, 0}, {1, 1, 1}, false).gameObject().SetLayer(5);
         },
         {}},
        {"the body disabled",
         [](PhysicsScene& s) {
             // A disabled body does not count, which leaves two still solids.
             s.WithBody(s.Box("a", {0, 0, 0}, {1, 1, 1}, false)).gameObject().GetComponent<Rigidbody>()->SetEnabled(false);
             s.Box("b", {0, 0, 0}, {1, 1, 1}, false);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case, so that no collider and no logged call carries over.
        PhysicsScene s;
        c.build(s);
        s.Step();
        EXPECT_EQ(s.Take(), c.heard);
    }
}

TEST_F(PhysicsCollisions, AStepReportsItsTriggerContactsBeforeItsSolidOnes) {
    // The solid pair is made first, so that its colliders' ids come first too.
    WithBody(Box("m", {0, 0, 0}, {1, 1, 1}, false));
    Box("w", {0, 0, 1}, {1, 1, 1}, false);
    Box("t", {0, 0, -1});
    Step();
    // The solid w was made before t, so going by creation alone would put its calls first; the
    // kind of contact decides before that.
    EXPECT_EQ(Take(), (Calls{"m.Enter(t)", "t.Enter(m)", "m.Hit(w)", "w.Hit(m)"}));
}

TEST_F(PhysicsCollisions, APairThatTurnsSolidExitsAsATriggerAndHitsInTheSameStep) {
    // The body is on the trigger, so once both sides are solid the pair has the body it needs for
    // a solid contact.
    auto& a = WithBody(Box("a", {0, 0, 0}));
    auto& b = Box("b", {0, 0, 0.5f}, {1, 1, 1}, false);
    Step();
    ASSERT_EQ(Take(), (Calls{"a.Enter(b)", "b.Enter(a)"}));
    a.SetIsTrigger(false);
    Step();
    EXPECT_EQ(Take(), (Calls{"a.Exit(b)", "b.Exit(a)", "a.Hit(b)", "b.Hit(a)"}));
    b.SetIsTrigger(true);
    Step();
    // Trigger calls come first in this direction too, so the new contact is entered before the old
    // one parts.
    EXPECT_EQ(Take(), (Calls{"a.Enter(b)", "b.Enter(a)", "a.Part(b)", "b.Part(a)"}));
}

TEST_F(PhysicsCollisions, LeavingEndsTheContactAtOnce) {
    struct Leave {
        const char* name;
        std::function<void(BoxCollider&)> act;
        // The first list is compared straight after the act, with no step in between, the second
        // after the next step. One more step must then add nothing.
        Calls atOnce, atNextStep;
    };
    const Calls bothPart{"a.Part(b)", "b.Part(a)"};
    const Leave cases[] = {
        {"collider disabled", [](BoxCollider& a) { a.SetEnabled(false); }, bothPart, {}},
        {"object deactivated", [](BoxCollider& a) { a.gameObject().SetActive(false); }, bothPart, {}},
        {"object destroyed at once", [](BoxCollider& a) { GameObject::DestroyImmediate(a.gameObject()); }, bothPart, {}},
        // Without its body the pair is two still solids, seen at the next step.
        {"body disabled", [](BoxCollider& a) { a.gameObject().GetComponent<Rigidbody>()->SetEnabled(false); }, {}, bothPart},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        auto& a = s.WithBody(s.Box("a", {0, 0, 0}, {1, 1, 1}, false));
        s.Box("b", {0, 0, 0.5f}, {1, 1, 1}, false);
        s.Step();
        ASSERT_EQ(s.Take(), (Calls{"a.Hit(b)", "b.Hit(a)"}));
        c.act(a);
        // Take() also empties the log, so the later comparisons see only what each step adds.
        EXPECT_EQ(s.Take(), c.atOnce);
        s.Step();
        EXPECT_EQ(s.Take(), c.atNextStep);
        s.Step();
        EXPECT_EQ(s.Take(), Calls{});
    }
}

// A wall that destroys at once whatever body hits it, and one that switches
// itself off, each in the middle of the step's callbacks.
struct Crusher : Component {
    void OnCollisionEnter(const Collision& c) override {
        // The reference is tested first because it turns empty once its object is destroyed. The
        // destruction happens inside the callback, while the step is still reporting contacts.
        if (GameObject* other = c.gameObject.Get()) GameObject::DestroyImmediate(*other);
    }
};
struct Shy : Component {
    void OnTriggerEnter(Collider&) override { gameObject().GetComponent<BoxCollider>()->SetEnabled(false); }
};

TEST_F(PhysicsCollisions, CallbacksThatRemoveCollidersEndTheirContactsCleanly) {
    auto& wall = Box("wall", {0, 0, 0}, {1, 1, 1}, false);
    wall.gameObject().AddComponent<Crusher>();
    // References rather than plain pointers, because they turn false when their object is
    // destroyed, which the last checks read. The third crate is 9 away and must survive.
    Ref<GameObject> crates[] = {&WithBody(Box("c1", {0, 0, 0.5f}, {1, 1, 1}, false)).gameObject(),
                                &WithBody(Box("c2", {0, 0, -0.5f}, {1, 1, 1}, false)).gameObject(),
                                &WithBody(Box("c3", {0, 0, 9}, {1, 1, 1}, false)).gameObject()};
    Step();
    Calls calls = Take();
    // Keeps only what the wall hears. Searching backwards from position 0 can match only at the
    // start, so this is a test for the prefix.
    std::erase_if(calls, [](const std::string& c) { return c.rfind("wall.", 0) != 0; });
    // Each crate is destroyed inside its own hit, so its part follows at once, before the wall
    // hears of the next crate.
    EXPECT_EQ(calls, (Calls{"wall.Hit(c1)", "wall.Part(c1)", "wall.Hit(c2)", "wall.Part(c2)"}));
    EXPECT_FALSE(crates[0]);
    EXPECT_FALSE(crates[1]);
    EXPECT_TRUE(crates[2]);
}

TEST_F(PhysicsCollisions, ASolidContactOfAColliderSwitchedOffByATriggerCallbackIsNeverHeard) {
    auto& shy = Box("shy", {0, 0, 0}, {1, 1, 1}, false);
    shy.gameObject().AddComponent<Shy>();
    WithBody(Box("crate", {0, 0, 0.5f}, {1, 1, 1}, false));
    // At 0.9 from shy and 1.4 from the crate, the sensor overlaps only shy.
    Box("sensor", {0, 0, -0.9f});
    Step();
    // Shy hears the enter first and switches itself off inside it, which ends the trigger contact
    // for both sides before the sensor's own enter is told. Solid contacts come after the
    // triggers, and by then the one with the crate is gone.
    EXPECT_EQ(Take(), (Calls{"shy.Enter(sensor)", "shy.Exit(sensor)", "sensor.Exit(shy)"}));
    Step();
    EXPECT_EQ(Take(), Calls{});
}

}  // namespace stackshot::test
