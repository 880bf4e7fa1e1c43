// Raycasts and overlap queries, both before the colliders settle in the broad
// phase (moving tier) and after.
#include <algorithm>
#include <limits>
#include <string>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace stackshot::test {
using namespace engine;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr LayerMask kAll = LayerMask::Everything();
// Clears bit 0 only, which leaves out "near" and "ghost", as Build gives them no layer of their
// own.
constexpr LayerMask kAllBut0 = LayerMask(~1u);

// On the z axis: a trigger "ghost" (z 2..3), boxes "near" (4.5..5.5) and "far"
// (layer 8, 9.5..10.5), a ball (layer 9, radius 1 at z 20); a long "rail" at x = 3
// (layer 10, z 0..40). Built out of distance order, so that the nearest is not
// the first one made.
void Build(PhysicsScene& s) {
    s.Box("far", {0, 0, 10}, {1, 1, 1}, false).gameObject().SetLayer(8);
    s.Sphere("ball", {0, 0, 20}, 1, false).gameObject().SetLayer(9);
    s.Box("near", {0, 0, 5}, {1, 1, 1}, false);
    // A trigger because Box makes triggers unless told otherwise; the other shapes here pass
    // false.
    s.Box("ghost", {0, 0, 2.5f});
    // Spans x 2.5..3.5, clear of the rays along the z axis.
    s.Box("rail", {3, 0, 20}, {1, 1, 40}, false).gameObject().SetLayer(10);
}

// A null collider becomes "none", the name the tables use for a miss.
std::string NameOf(const Collider* c) { return c ? c->gameObject().name() : "none"; }

}  // namespace

// Each ray is checked for the collider hit, its distance, the face normal and the hit point.
TEST(PhysicsQueries, RaycastFindsTheNearestHitItMayHit) {
    struct Case {
        const char* name;
        Vector3 origin, direction;
        float maxDistance;
        LayerMask mask;
        bool hitTriggers;
        const char* hit;
        float distance;
        Vector3 normal;
    };
    // Distances run from the origin to the surface: "backwards" starts at z 30 and meets the
    // ball's far side at 21, so 9. Limits and faces are inclusive: 4.5 reaches "near" and a ray at
    // y 0.5 still hits it, while 4.49 and y 0.501 miss. A ray that starts inside a box passes it
    // over, so from z 5 the hit is "far" at 9.5, 4.5 away, but one that starts on a face hits at
    // distance 0.
    const Case cases[] = {
        {"the trigger first", {0, 0, 0}, {0, 0, 1}, kInf, kAll, true, "ghost", 2, {0, 0, -1}},
        {"triggers left out", {0, 0, 0}, {0, 0, 1}, kInf, kAll, false, "near", 4.5f, {0, 0, -1}},
        {"layer 0 masked out", {0, 0, 0}, {0, 0, 1}, kInf, kAllBut0, true, "far", 9.5f, {0, 0, -1}},
        {"only the ball's layer", {0, 0, 0}, {0, 0, 1}, kInf, LayerMask::Of(9), true, "ball", 19, {0, 0, -1}},
        {"short of the box", {0, 0, 0}, {0, 0, 1}, 4.49f, kAll, false, "none", 0, {}},
        {"reaching the box exactly", {0, 0, 0}, {0, 0, 1}, 4.5f, kAll, false, "near", 4.5f, {0, 0, -1}},
        {"grazing the top faces", {0, 0.5f, 0}, {0, 0, 1}, kInf, kAll, false, "near", 4.5f, {0, 0, -1}},
        {"just over the boxes", {0, 0.501f, 0}, {0, 0, 1}, kInf, LayerMask::Of(0), true, "none", 0, {}},
        {"backwards", {0, 0, 30}, {0, 0, -1}, kInf, kAll, true, "ball", 9, {0, 0, 1}},
        {"across the track", {-5, 0, 5}, {1, 0, 0}, kInf, kAll, true, "near", 4.5f, {-1, 0, 0}},
        {"down onto a box", {0, 3, 10}, {0, -1, 0}, kInf, kAll, true, "far", 2.5f, {0, 1, 0}},
        {"from inside a box", {0, 0, 5}, {0, 0, 1}, kInf, kAll, true, "far", 4.5f, {0, 0, -1}},
        {"from a top face, along it", {0, 0.5f, 5}, {0, 0, 1}, kInf, kAll, false, "near", 0, {0, 1, 0}},
        {"an unnormalised direction", {0, 0, 0}, {0, 0, 10}, kInf, kAll, false, "near", 4.5f, {0, 0, -1}},
        {"along the long rail", {3, 0, -5}, {0, 0, 1}, kInf, kAll, true, "rail", 5, {0, 0, -1}},
        {"a zero direction", {0, 0, 0}, {0, 0, 0}, kInf, kAll, true, "none", 0, {}},
    };
    // The first round queries without a single step since the colliders were made, the second
    // after they have settled; the answers must be the same.
    for (bool settled : {false, true}) {
        PhysicsScene s;
        Build(s);
        if (settled) s.Settle();
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (settled ? ", settled" : ", just made"));
            RaycastHit hit;
            bool found = Physics::Raycast(c.origin, c.direction, c.maxDistance, hit, c.mask, c.hitTriggers);
            // On a miss the name comes from the return value and hit is not read.
            EXPECT_EQ(found ? NameOf(hit.collider) : "none", c.hit);
            // The distance and normal in a "none" row are only fillers, so they are not compared.
            if (!found) continue;
            EXPECT_FLOAT_EQ(hit.distance, c.distance);
            EXPECT_EQ(hit.normal, c.normal);
            // Distance counts in world units whatever the length of the direction: {0, 0, 10} with
            // distance 4.5 must give z 4.5, not 45.
            Vector3 point = c.origin + c.direction.Normalized() * c.distance;
            EXPECT_NEAR((hit.point - point).Magnitude(), 0.0f, 1e-5f);
        }
    }
}

// "far" and "ball" were made before "near", so the order has to come from distance. The limit of
// 19.5 lies just past the ball's surface at 19, and "ghost" is listed because triggers count by
// default.
TEST(PhysicsQueries, RaycastAllListsEveryHitNearestFirst) {
    PhysicsScene s;
    Build(s);
    s.Settle();
    std::vector<std::string> names;
    for (const RaycastHit& h : Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 19.5f)) names.push_back(NameOf(h.collider));
    EXPECT_EQ(names, (std::vector<std::string>{"ghost", "near", "far", "ball"}));
}

// Touching counts as overlap, and a radius of 0 tests a single point.
TEST(PhysicsQueries, OverlapSphereFindsWhatItTouches) {
    struct Case {
        const char* name;
        Vector3 center;
        float radius;
        LayerMask mask;
        bool hitTriggers;
        std::vector<std::string> found;
    };
    // A sphere of radius 2 at z 7.5 spans 5.5..9.5 and so just touches the back of "near" and the
    // front of "far". One of radius 2.4 at z 15 spans 12.6..17.4 and falls short of both "far",
    // which ends at 10.5, and the ball, which begins at 19.
    const Case cases[] = {
        {"inside a box", {0, 0, 5}, 0.1f, kAll, true, {"near"}},
        {"a point on a face", {0, 0, 4.5f}, 0, kAll, true, {"near"}},
        {"touching two boxes", {0, 0, 7.5f}, 2, kAll, true, {"far", "near"}},
        {"touching two boxes, one masked out", {0, 0, 7.5f}, 2, LayerMask::Of(8), true, {"far"}},
        {"touching the ball", {0, 0, 17.5f}, 1.5f, kAll, true, {"ball"}},
        {"between the ball and a box", {0, 0, 15}, 2.4f, kAll, true, {}},
        {"over a trigger", {0, 0, 2.5f}, 0.5f, kAll, true, {"ghost"}},
        {"over a trigger, triggers left out", {0, 0, 2.5f}, 0.5f, kAll, false, {}},
        {"beside the rail", {2, 0, 30}, 0.5f, kAll, true, {"rail"}},
    };
    for (bool settled : {false, true}) {
        PhysicsScene s;
        Build(s);
        if (settled) s.Settle();
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (settled ? ", settled" : ", just made"));
            std::vector<Collider*> out{nullptr};  // stale content is cleared
            // The returned count must agree with the list, so the null put in beforehand may not
            // be counted.
            EXPECT_EQ(Physics::OverlapSphere(c.center, c.radius, c.mask, out, c.hitTriggers),
                      static_cast<int>(c.found.size()));
            std::vector<std::string> names;
            for (Collider* col : out) names.push_back(NameOf(col));
            // The test leaves the order of the results open; the expected names are in
            // alphabetical order to match.
            std::sort(names.begin(), names.end());
            EXPECT_EQ(names, c.found);
        }
    }
}

// A query works from the positions physics last took in. The box moves from z 5 to 8, yet the ray
// still reports its old front face at 4.5 until the sync, then the new one at 7.5.
TEST(PhysicsQueries, QueriesSeeMovesOfTheLastStepOrAfterASync) {
    PhysicsScene s;
    auto& box = s.Box("box", {0, 0, 5}, {1, 1, 1}, false);
    s.Settle();
    box.transform().SetPosition({0, 0, 8});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, kInf, hit));
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, kInf, hit));
    EXPECT_FLOAT_EQ(hit.distance, 7.5f);
}

// A new layer counts for queries at once, before the next step looks at it, and
// after it.
TEST(PhysicsQueries, QueriesSeeANewLayerAtOnce) {
    for (bool settled : {false, true}) {
        SCOPED_TRACE(settled ? "settled" : "just made");
        PhysicsScene s;
        GameObject& near = s.Box("near", {0, 0, 5}, {1, 1, 1}, false).gameObject();
        GameObject& far = s.Box("far", {0, 0, 10}, {1, 1, 1}, false).gameObject();
        far.SetLayer(8);
        // Settling lets physics see "far" on layer 8 and "near" on layer 0, so both changes below
        // go against what it last looked at.
        if (settled) s.Settle();
        near.SetLayer(8);  // into the mask
        far.SetLayer(0);   // out of it
        RaycastHit hit;
        // "near" has just joined layer 8 and "far" has just left it, with no step between.
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, kInf, hit, LayerMask::Of(8)));
        EXPECT_EQ(NameOf(hit.collider), "near");
        // Now both boxes are on layer 0, so a mask of layer 8 alone must find nothing.
        near.SetLayer(0);
        EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, kInf, hit, LayerMask::Of(8)));
        far.SetLayer(8);
        s.Step();
        // "near" stands in front of "far", so it would be the hit if its time on layer 8 were
        // still remembered after the step.
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, kInf, hit, LayerMask::Of(8)));
        EXPECT_EQ(NameOf(hit.collider), "far");
    }
}

// The same from a world whose runtime is not the current one (a host that drives
// two): the other runtime's count of layer changes says nothing about this one.
TEST(PhysicsQueries, AWorldSeesItsNewLayersWhicheverRuntimeIsCurrent) {
    PhysicsScene s;
    GameObject& near = s.Box("near", {0, 0, 5}, {1, 1, 1}, false).gameObject();
    s.Settle();
    // Set after the last step, so no step has looked at the new layer and the query has to notice
    // it.
    near.SetLayer(8);
    Runtime other;  // current from now on, with as many layer changes as s had at its last step
    RaycastHit hit;
    // Asks the world of s directly, as the static Physics calls do not say which runtime they
    // mean.
    ASSERT_TRUE(s.world().Raycast({0, 0, 0}, {0, 0, 1}, kInf, hit, LayerMask::Of(8), true));
    EXPECT_EQ(NameOf(hit.collider), "near");
}

}  // namespace stackshot::test
