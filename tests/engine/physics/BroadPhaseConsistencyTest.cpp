// The contacts the world reports, step after step, against a brute-force check
// of every pair, while colliders move, jump, settle, grow, switch layers and
// come and go. Catches pairs the broad phase misses, keeps too long or reports
// out of order.
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace stackshot::test {
using namespace engine;

namespace {

using Contact = std::pair<const GameObject*, const GameObject*>;  // (told, other)

// Adds one to the shared error count for a callback that contradicts the contacts told so far: an
// enter for a known pair, or a stay or exit for an unknown one. All trackers write to the same
// set, each under its own object as the one told.
struct Tracker : Component {
    Tracker(std::set<Contact>& s, int& e) : seen(&s), errors(&e) {}
    void OnTriggerEnter(Collider& o) override { *errors += !seen->insert({&gameObject(), &o.gameObject()}).second; }
    void OnTriggerStay(Collider& o) override { *errors += !seen->count({&gameObject(), &o.gameObject()}); }
    void OnTriggerExit(Collider& o) override { *errors += !seen->erase({&gameObject(), &o.gameObject()}); }
    std::set<Contact>* seen;
    int* errors;
};

}  // namespace

TEST(PhysicsBroadPhase, ReportsExactlyTheOverlappingPairsAsCollidersChange) {
    // Declared before the scene, so that both outlive the trackers that point to them.
    std::set<Contact> seen;
    int errors = 0;
    PhysicsScene s;
    // Leaves only boxes on the same layer to meet, which expected() mirrors by skipping pairs
    // whose layers differ.
    Physics::IgnoreLayerCollision(0, 1);
    std::mt19937 rng(20240611);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto chance = [&](float p) { return uniform(0, 1) < p; };

    std::vector<BoxCollider*> boxes;
    for (int i = 0; i < 60; ++i) {
        GameObject& go = GameObject::Create("box");
        go.transform().SetPosition({uniform(-4, 4), uniform(0, 2), uniform(0, 60)});
        go.AddComponent<Tracker>(seen, errors);
        auto& box = go.AddComponent<BoxCollider>();
        // Every tenth box is 20 long against at most 2 for the others, so it can reach many of
        // them along z.
        box.SetSize({uniform(0.5f, 2), uniform(0.5f, 2), i % 10 == 0 ? 20.0f : uniform(0.5f, 2)});
        // Every third box is solid. Two solids give no trigger contact, so expected() skips them.
        box.SetIsTrigger(i % 3 != 0);
        boxes.push_back(&box);
    }

    // Goes through ordered pairs, so an overlap yields two contacts, one for each side, just as
    // the trackers store them.
    auto expected = [&] {
        std::set<Contact> out;
        for (BoxCollider* a : boxes)
            for (BoxCollider* b : boxes) {
                if (a == b || !a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) continue;
                if (!a->isTrigger() && !b->isTrigger()) continue;
                if (a->gameObject().layer() != b->gameObject().layer()) continue;
                if (Overlaps(a->ShapeAt(WorldPose(a->transform())).box, b->ShapeAt(WorldPose(b->transform())).box))
                    out.insert({&a->gameObject(), &b->gameObject()});
            }
        return out;
    };

    for (int step = 0; step < 400; ++step) {
        // Quiet stretches let colliders settle; busy ones stir many at once.
        float stir = (step / 40) % 2 ? 0.02f : 0.2f;
        for (BoxCollider* box : boxes) {
            if (!chance(stir)) continue;
            Transform& t = box->transform();
            switch (std::uniform_int_distribution<int>(0, 6)(rng)) {
                case 0:
                case 1: t.SetPosition(t.position() + Vector3{uniform(-0.5f, 0.5f), 0, uniform(-1, 1)}); break;
                case 2: t.SetPosition({uniform(-4, 4), uniform(0, 2), uniform(0, 60)}); break;
                case 3: box->SetEnabled(!box->enabled()); break;
                case 4: box->gameObject().SetActive(!box->gameObject().activeSelf()); break;
                case 5: box->SetSize({uniform(0.5f, 2), uniform(0.5f, 2), chance(0.2f) ? 20.0f : uniform(0.5f, 2)}); break;
                // Flips between layers 0 and 1, so contacts can begin and end without any
                // movement.
                case 6: box->gameObject().SetLayer(1 - box->gameObject().layer()); break;
            }
        }
        s.Step();
        ASSERT_EQ(seen, expected()) << "step " << step;
        // The set can be right although calls came twice or out of order; the counter catches
        // those.
        ASSERT_EQ(errors, 0) << "step " << step;
    }
}

}  // namespace stackshot::test
