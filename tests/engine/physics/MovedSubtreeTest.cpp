// Physics looks again at a collider whenever it or any parent moved, however the
// hierarchy around it changed before the move (the step skips subtrees without
// colliders and walks each moved subtree once).
#include <algorithm>
#include <functional>

#include "tests/engine/physics/PhysicsScene.h"

namespace stackshot::test {
using namespace engine;

using MovedSubtree = PhysicsTest;

TEST_F(MovedSubtree, AColliderIsSeenWhenAParentMovesItOntoAnother) {
    struct Case {
        const char* name;
        // Builds the moving collider "b" below holders at z = 5 and returns the
        // move that carries it onto "a" at the origin, made once all has settled.
        std::function<std::function<void()>(PhysicsScene&)> build;
    };
    const Case cases[] = {
        {"a parent",
         [](PhysicsScene& s) -> std::function<void()> {
             auto& p = s.Object("p", {0, 0, 5});
             s.Box("b", {0, 0, 5}, {1, 1, 1}, true, &p);
             return [&t = p.transform()] { t.SetPosition({0, 0, 0}); };
         }},
        {"a grandparent, the collider moved under it after it was made",
         [](PhysicsScene& s) -> std::function<void()> {
             auto& first = s.Object("first", {0, 0, 5});
             auto& g = s.Object("g", {0, 0, 5});
             auto& p = s.Object("p", {0, 0, 5}, &g);
             auto& b = s.Box("b", {0, 0, 5}, {1, 1, 1}, true, &first);
             b.transform().SetParent(&p.transform());
             return [&t = g.transform()] { t.SetPosition({0, 0, 0}); };
         }},
        {"a parent it left and rejoined",
         [](PhysicsScene& s) -> std::function<void()> {
             auto& p = s.Object("p", {0, 0, 5});
             auto& other = s.Object("other", {0, 0, 5});
             auto& b = s.Box("b", {0, 0, 5}, {1, 1, 1}, true, &p);
             b.transform().SetParent(&other.transform());
             b.transform().SetParent(&p.transform());
             return [&t = p.transform()] { t.SetPosition({0, 0, 0}); };
         }},
        {"a parent, the collider disabled and enabled again",
         [](PhysicsScene& s) -> std::function<void()> {
             auto& p = s.Object("p", {0, 0, 5});
             auto& b = s.Box("b", {0, 0, 5}, {1, 1, 1}, true, &p);
             b.SetEnabled(false);
             b.SetEnabled(true);
             return [&t = p.transform()] { t.SetPosition({0, 0, 0}); };
         }},
        {"a parent that moves in the same step as a child between them",
         [](PhysicsScene& s) -> std::function<void()> {
             auto& g = s.Object("g", {0, 0, 5});
             auto& p = s.Object("p", {0, 0, 5}, &g);
             s.Box("b", {0, 0, 5}, {1, 1, 1}, true, &p);
             return [&g, &p] {
                 p.transform().SetLocalPosition({0, 0, -2});
                 g.transform().SetPosition({0, 0, 2});
             };
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        s.Box("a", {0, 0, 0});
        const auto move = c.build(s);
        s.Settle();
        ASSERT_TRUE(s.Take().empty());
        move();
        s.Step();
        EXPECT_EQ(s.Take(), (Calls{"a.Enter(b)", "b.Enter(a)"}));
    }
}

TEST_F(MovedSubtree, AColliderThatLeftAParentNoLongerMovesWithItAndOneThatJoinedDoes) {
    Box("a", {0, 0, 0});
    auto& p = Object("p", {0, 0, 5});
    auto& b = Box("b", {0, 0, 5}, {1, 1, 1}, true, &p);
    Settle();
    b.transform().SetParent(nullptr);
    p.transform().SetPosition({0, 0, 0});
    Step();
    EXPECT_TRUE(Take().empty());
    b.transform().SetParent(&p.transform());  // stays at z = 5, 5 ahead of p
    Settle();
    EXPECT_TRUE(Take().empty());
    p.transform().SetPosition({0, 0, -5});
    Step();
    EXPECT_EQ(Take(), (Calls{"a.Enter(b)", "b.Enter(a)"}));
}

// Colliders on the moved object itself, several on one object, and one below an
// object without any: each is looked at again.
TEST_F(MovedSubtree, EveryColliderOnAndBelowAMovedObjectIsSeen) {
    Box("a", {0, 0, 0}, {8, 1, 1});
    auto& p = Box("p", {0, 0, 5}).gameObject();
    auto& c = Box("c", {3, 0, 5}, {1, 1, 1}, true, &p).gameObject();
    c.AddComponent<SphereCollider>().SetIsTrigger(true);
    auto& empty = GameObject::Create("empty", &p.transform());
    Box("g", {-3, 0, 5}, {1, 1, 1}, true, &empty);
    Settle();
    ASSERT_TRUE(Take().empty());
    p.transform().SetPosition({0, 0, 0});
    Step();
    Calls calls = Take();
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (Calls{"a.Enter(c)", "a.Enter(c)", "a.Enter(g)", "a.Enter(p)", "c.Enter(a)", "c.Enter(a)", "g.Enter(a)",
                            "p.Enter(a)"}));
}

// A moved object with one collider left on it is seen, whichever of its colliders
// came and went before, and whoever took the ids of those that went.
TEST_F(MovedSubtree, TheOneColliderLeftOnAMovedObjectIsSeen) {
    struct Case {
        const char* name;
        std::function<void(PhysicsScene&, GameObject& b)> before;  // b has one box, at z = 5
    };
    const Case cases[] = {
        {"a second one made and disabled",
         [](PhysicsScene&, GameObject& b) { b.AddComponent<SphereCollider>().SetEnabled(false); }},
        {"a second one disabled, its id taken by another object's",
         [](PhysicsScene& s, GameObject& b) {
             b.AddComponent<SphereCollider>().SetEnabled(false);
             s.Box("far", {0, 0, 50});
         }},
        {"a second one destroyed, then the first disabled and enabled again",
         [](PhysicsScene& s, GameObject& b) {
             GameObject::Destroy(b.AddComponent<SphereCollider>());
             s.Step();
             b.GetComponent<BoxCollider>()->SetEnabled(false);
             b.GetComponent<BoxCollider>()->SetEnabled(true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        s.Box("a", {0, 0, 0});
        auto& b = s.Box("b", {0, 0, 5}).gameObject();
        c.before(s, b);
        s.Settle();
        ASSERT_TRUE(s.Take().empty());
        b.transform().SetPosition({0, 0, 0});
        s.Step();
        EXPECT_EQ(s.Take(), (Calls{"a.Enter(b)", "b.Enter(a)"}));
    }
}

}  // namespace stackshot::test
