// Which pairs are in contact, what each side hears, and that a change to a still
// collider is seen.
#include <functional>

#include "engine/math/Quaternion.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace stackshot::test {
using namespace engine;

using PhysicsTriggers = PhysicsTest;

// Boxes are one unit wide, so at z = 3 there is a gap of 2 and at z = 0.5 they overlap. Take hands
// over the calls gathered since the last Take, so each expectation covers just the steps before
// it. The step that enters reports no Stay, and neither does the step that exits.
TEST_F(PhysicsTriggers, ContactEntersStaysAndExitsOnBothObjects) {
    Box("a", {0, 0, 0});
    auto& b = Box("b", {0, 0, 3});
    Step();
    EXPECT_EQ(Take(), Calls{});
    b.transform().SetPosition({0, 0, 0.5f});
    Step();
    EXPECT_EQ(Take(), (Calls{"a.Enter(b)", "b.Enter(a)"}));
    Step(2);
    EXPECT_EQ(Take(), (Calls{"a.Stay(b)", "b.Stay(a)", "a.Stay(b)", "b.Stay(a)"}));
    b.transform().SetPosition({0, 0, 3});
    Step();
    EXPECT_EQ(Take(), (Calls{"a.Exit(b)", "b.Exit(a)"}));
    Step();
    EXPECT_EQ(Take(), Calls{});
}

TEST_F(PhysicsTriggers, CallbacksReachEveryListenerWithTheOtherCollider) {
    struct Catch : Component {
        Collider* entered = nullptr;
        void OnTriggerEnter(Collider& other) override { entered = &other; }
    };
    auto& a = Box("a", {0, 0, 0});
    // A solid sphere against a trigger box: one trigger in the pair is enough for both objects to
    // be called.
    auto& b = Sphere("b", {0, 0, 0.5f}, 0.5f, false);
    auto& catchA = a.gameObject().AddComponent<Catch>();
    auto& catchB = b.gameObject().AddComponent<Catch>();
    catchB.SetEnabled(false);  // disabled components hear triggers too
    Step();
    // Compares addresses, so each side must be handed the very collider of the other object and
    // not its own.
    EXPECT_EQ(catchA.entered, &b);
    EXPECT_EQ(catchB.entered, &a);
    EXPECT_EQ(Take(), (Calls{"a.Enter(b)", "b.Enter(a)"}));
}

// Each case builds "a" and "b" around the origin; touching counts.
struct ContactCase {
    const char* name;
    std::function<void(PhysicsScene&)> build;
    // True expects one Enter on each side after a single step, false expects no calls at all.
    bool contact;
};

TEST_F(PhysicsTriggers, WhichPairsAreInContact) {
    const ContactCase cases[] = {
        {"boxes sharing a face",
         [](PhysicsScene& s) {
             s.Box("a", {0, 0, 0});
             s.Box("b", {1, 0, 0});
         },
         true},
        {"boxes a hair apart",
         [](PhysicsScene& s) {
             s.Box("a", {0, 0, 0});
             s.Box("b", {1.001f, 0, 0});
         },
         false},
        {"boxes sharing an edge",
         [](PhysicsScene& s) {
             s.Box("a", {0, 0, 0});
             s.Box("b", {1, 1, 0});
         },
         true},
        {"spheres touching",
         [](PhysicsScene& s) {
             s.Sphere("a", {0, 0, 0}, 0.5f);
             s.Sphere("b", {0, 0, 1}, 0.5f);
         },
         true},
        {"spheres apart on the diagonal, boxes around them overlap",
         [](PhysicsScene& s) {
             s.Sphere("a", {0, 0, 0}, 0.5f);
             // The centres are 0.8 * sqrt(2), about 1.13, apart, more than the radii's sum of 1,
             // yet the boxes around the spheres overlap by 0.2 on x and y. A test of bounds alone
             // would report a contact.
             s.Sphere("b", {0.8f, 0.8f, 0}, 0.5f);
         },
         false},
        {"sphere touching a box face",
         [](PhysicsScene& s) {
             s.Box("a", {0, 0, 0});
             // The sphere reaches down to x = 0.5, exactly the box's face.
             s.Sphere("b", {1, 0, 0}, 0.5f);
         },
         true},
        {"sphere near a box corner, not touching",
         [](PhysicsScene& s) {
             s.Box("a", {0, 0, 0});
             // The box corner at 0.5 on each axis is 0.4 * sqrt(3), about 0.69, from the centre,
             // beyond the radius of 0.5, although the sphere's bounds start at 0.4 and overlap the
             // box.
             s.Sphere("b", {0.9f, 0.9f, 0.9f}, 0.5f);
         },
         false},
        {"sphere scaled by its largest axis",
         [](PhysicsScene& s) {
             s.Box("a", {0, 0, 0});
             // The largest scale, 3, makes the radius 1.5, so the sphere reaches z = 0.4 and meets
             // the box. With the z scale of 1 it would stop at 1.4.
             s.Sphere("b", {0, 0, 1.9f}, 0.5f).transform().SetLocalScale({1, 3, 1});
         },
         true},
        {"box rotated a quarter turn",
         [](PhysicsScene& s) {
             s.Box("a", {0, 0, 0});
             // The turn lays the 4 unit side along x, giving 0.4 to 4.4. Unturned, the box would
             // start at x = 1.9 and miss.
             s.Box("b", {2.4f, 0, 0}, {1, 1, 4}).transform().SetRotation(Quaternion::Euler(0, 90, 0));
         },
         true},
        {"box child of a scaled, moved parent",
         [](PhysicsScene& s) {
             s.Box("a", {0, 0, 0});
             GameObject& p = GameObject::Create("p");
             p.transform().SetPosition({0, 0, 2});
             p.transform().SetLocalScale({1, 1, 2});
             s.Box("b", {0, 0, 0}, {1, 1, 1}, true, &p);  // spans z 1..3
         },
         true},
        {"mesh collider as its box",
         [](PhysicsScene& s) {
             s.Box("a", {0, 0, 0});
             // Size 3 around z = 2 starts at z = 0.5, right on the face of "a".
             s.Object("b", {0, 0, 2}).AddComponent<MeshCollider>().SetSize({1, 1, 3});
         },
         true},
        {"solid with trigger",
         [](PhysicsScene& s) {
             s.Box("a", {0, 0, 0}, {1, 1, 1}, false);
             s.Box("b", {0, 0, 0});
         },
         true},
        {"two solids",
         [](PhysicsScene& s) {
             s.Box("a", {0, 0, 0}, {1, 1, 1}, false);
             // Fully overlapping, but with no trigger in the pair there are no trigger calls.
             s.Box("b", {0, 0, 0}, {1, 1, 1}, false);
         },
         false},
        {"two colliders of one object",
         [](PhysicsScene& s) {
             // Both colliders are triggers in the same place, but they share one object, so
             // neither hears the other.
             s.Box("a", {0, 0, 0}).gameObject().AddComponent<SphereCollider>().SetIsTrigger(true);
         },
         false},
        {"two objects on one body",
         [](PhysicsScene& s) {
             auto& a = s.Box("a", {0, 0, 0});
             a.gameObject().AddComponent<Rigidbody>().isKinematic = true;
             // "b" is a child of the object that carries the Rigidbody, so both colliders belong
             // to one body and do not pair.
             s.Box("b", {0, 0, 0}, {1, 1, 1}, true, &a.gameObject());
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene per case keeps the colliders of earlier cases out of the contacts.
        PhysicsScene s;
        c.build(s);
        s.Step();
        Calls calls = s.Take();
        if (c.contact) EXPECT_EQ(calls, (Calls{"a.Enter(b)", "b.Enter(a)"}));
        else EXPECT_EQ(calls, Calls{});
    }
}

// Each case changes one thing about "b", after "a" (solid, spanning z -0.5..0.5)
// and "b" (a trigger under parent "p", spanning z 2.5..3.5 unless prepared
// otherwise) sat still long enough to settle. The change must be seen at once.
TEST_F(PhysicsTriggers, ChangesToAStillColliderAreSeen) {
    using Edit = std::function<void(PhysicsScene&, BoxCollider&)>;
    struct Change {
        const char* name;
        // prepare runs before the colliders settle and must leave the pair without contact; apply
        // makes the change under test afterwards.
        Edit prepare, apply;
    };
    const Edit nothing = [](PhysicsScene&, BoxCollider&) {};
    const Edit overlapA = [](PhysicsScene&, BoxCollider& b) { b.transform().SetPosition({0, 0, 0.5f}); };
    const Change changes[] = {
        {"moved by code", nothing,
         [](PhysicsScene&, BoxCollider& b) {
             // Now spans z 0.4 to 1.4, which overlaps "a" by 0.1.
             b.transform().SetPosition({0, 0, 0.9f});
         }},
        {"parent moved", nothing,
         [](PhysicsScene&, BoxCollider& b) {
             // "b" sits 1.8 beyond its parent, so it follows to z = -0.2 without its own transform
             // being set.
             b.transform().parent()->SetPosition({0, 0, -2});
         }},
        {"parent turned about y", nothing,
         [](PhysicsScene&, BoxCollider& b) { b.transform().parent()->SetRotation(Quaternion::Euler(0, 180, 0)); }},
        {"put under another parent",
         [](PhysicsScene&, BoxCollider&) {
             // Made before settling, so that the new parent is the one thing that changes later.
             GameObject::Create("q").transform().SetPosition({0, 0, -2});
         },
         [](PhysicsScene& s, BoxCollider& b) {
             // False keeps the local position instead of the world one: 1.8 from a parent at -2
             // puts "b" at z = -0.2. Keeping the world position would leave it at 3, out of reach.
             b.transform().SetParent(&s.rt.scenes().GetActiveScene()->Find("q")->transform(), false);
         }},
        {"grown", nothing,
         [](PhysicsScene&, BoxCollider& b) {
             // Grows both ways from z = 3 to span 0 to 6. The object itself does not move, so a
             // check of transforms alone would miss this.
             b.SetSize({1, 1, 6});
         }},
        {"recentred", nothing,
         [](PhysicsScene&, BoxCollider& b) {
             // Shifts the box from z = 3 to 0.5 while the transform stays put.
             b.SetCenter({0, 0, -2.5f});
         }},
        {"made a trigger",
         [&](PhysicsScene& s, BoxCollider& b) {
             overlapA(s, b);
             // Overlapping as two solids, the pair stays silent until one becomes a trigger.
             b.SetIsTrigger(false);
         },
         [](PhysicsScene&, BoxCollider& b) { b.SetIsTrigger(true); }},
        {"moved to a layer that collides",
         [&](PhysicsScene& s, BoxCollider& b) {
             overlapA(s, b);
             // Layer 5 ignores layer 0, so the overlap goes unreported until "b" returns to layer
             // 0.
             b.gameObject().SetLayer(5);
         },
         [](PhysicsScene&, BoxCollider& b) { b.gameObject().SetLayer(0); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        PhysicsScene s;
        s.world().IgnoreLayerCollision(0, 5, true);
        s.Box("a", {0, 0, 0}, {1, 1, 1}, false);
        GameObject& parent = GameObject::Create("p");
        parent.transform().SetPosition({0, 0, 1.2f});
        auto& b = s.Box("b", {0, 0, 3}, {1, 1, 1}, true, &parent);
        change.prepare(s, b);
        s.Settle();
        // Proves the pair was quiet before the change, so the Enter calls below can come from
        // nothing else.
        ASSERT_EQ(s.Take(), Calls{});
        change.apply(s, b);
        // A single step, because the change may not wait for the collider to be treated as moving
        // again.
        s.Step();
        EXPECT_EQ(s.Take(), (Calls{"a.Enter(b)", "b.Enter(a)"}));
    }
}

}  // namespace stackshot::test
