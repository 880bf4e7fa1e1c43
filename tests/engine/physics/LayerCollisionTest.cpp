// The layer collision matrix decides which pairs make contacts.
#include <utility>
#include <vector>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace stackshot::test {
using namespace engine;

using PhysicsLayers = PhysicsTest;

// Both boxes sit at the origin, so they overlap in each case and the layers alone decide. A
// trigger contact is told to both sides, so a pair makes two calls or none.
TEST_F(PhysicsLayers, LayerMatrixDecidesWhichPairsMakeContacts) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> ignored;
        int layerA, layerB;
        bool contact;
    };
    const Case cases[] = {
        {"everything collides by default", {}, 8, 9, true},       {"an ignored pair", {{8, 9}}, 8, 9, false},
        {"ignoring is symmetric", {{9, 8}}, 8, 9, false},         {"other pairs are untouched", {{8, 9}}, 8, 8, true},
        {"a layer may ignore itself", {{31, 31}}, 31, 31, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        for (auto [a, b] : c.ignored) Physics::IgnoreLayerCollision(a, b);
        // Asks with the layers swapped, so {8, 9} is read back as (9, 8): an ignored pair must
        // hold in both orders.
        for (auto [a, b] : c.ignored) EXPECT_TRUE(Physics::GetIgnoreLayerCollision(b, a));
        s.Box("a", {0, 0, 0}).gameObject().SetLayer(c.layerA);
        s.Box("b", {0, 0, 0}).gameObject().SetLayer(c.layerB);
        s.Step();
        EXPECT_EQ(s.Take().size(), c.contact ? 2u : 0u);
    }
}

// Neither box moves or changes layer here, so the step has to notice the matrix change by itself,
// even for settled colliders.
TEST_F(PhysicsLayers, ChangingTheMatrixAppliesToCollidersAtRest) {
    Box("a", {0, 0, 0}).gameObject().SetLayer(8);
    Box("b", {0, 0, 0.5f}).gameObject().SetLayer(9);
    Settle();
    // Drops the enters and stays gathered while settling.
    Take();
    Physics::IgnoreLayerCollision(8, 9);
    Step();
    EXPECT_EQ(Take(), (Calls{"a.Exit(b)", "b.Exit(a)"}));
    // More steps stay silent, so the exits come once and an ignored pair gives no stays.
    Settle();
    EXPECT_EQ(Take(), Calls{});
    Physics::IgnoreLayerCollision(8, 9, false);
    Step();
    EXPECT_EQ(Take(), (Calls{"a.Enter(b)", "b.Enter(a)"}));
}

}  // namespace stackshot::test
