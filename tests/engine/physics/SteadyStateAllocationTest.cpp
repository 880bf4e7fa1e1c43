// A steady-state physics step allocates nothing: a track of trigger and solid
// boxes, a moving player with a body, bullets that come and go, a ray and an
// overlap query per step.
#include "engine/physics/BroadPhase.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/AllocationCounter.h"

namespace stackshot::test {
using namespace engine;

namespace {

struct Counter : Component {
    int enters = 0, stays = 0, exits = 0, hits = 0, touches = 0, parts = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { ++exits; }
    void OnCollisionEnter(const Collision&) override { ++hits; }
    void OnCollisionStay(const Collision&) override { ++touches; }
    void OnCollisionExit(const Collision&) override { ++parts; }
};

}  // namespace

TEST(PhysicsSteadyState, AStepAllocatesNothing) {
    PhysicsScene s;
    constexpr int kBullet = 9;
    Physics::IgnoreLayerCollision(kBullet, kBullet);
    for (int i = 0; i < 300; ++i) {
        GameObject& go = GameObject::Create("box");
        go.transform().SetPosition({static_cast<float>(i % 7) - 3, 0.5f, static_cast<float>(i)});
        go.AddComponent<BoxCollider>().SetIsTrigger(i % 5 != 0);
    }
    GameObject& player = GameObject::Create("player");
    auto& counter = player.AddComponent<Counter>();
    player.AddComponent<BoxCollider>().SetIsTrigger(true);
    player.AddComponent<Rigidbody>().isKinematic = true;
    // The player's solid feet meet the solid boxes.
    GameObject& feet = GameObject::Create("feet", &player.transform());
    auto& feetCounter = feet.AddComponent<Counter>();
    feet.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    std::vector<SphereCollider*> bullets;
    for (int k = 0; k < 20; ++k) {
        GameObject& go = GameObject::Create("bullet");
        go.SetLayer(kBullet);
        go.AddComponent<Counter>();
        auto& sphere = go.AddComponent<SphereCollider>();
        sphere.SetRadius(0.1f);
        sphere.SetIsTrigger(true);
        bullets.push_back(&sphere);
    }
    s.Step();  // every component starts

    // One period of the scene is 120 steps; bullets blink out and back in.
    std::vector<Collider*> found;
    found.reserve(64);
    auto period = [&] {
        for (int step = 0; step < 120; ++step) {
            float z = 10 + static_cast<float>(step) * 0.5f;
            player.transform().SetPosition({0, 0.5f, z});
            for (int k = 0; k < 20; ++k) {
                bullets[k]->transform().SetPosition({0, 0.5f, z + static_cast<float>((k * 3 + step) % 60) * 0.25f});
                bullets[k]->SetEnabled((step + k) % 30 != 0);
            }
            s.world().Step(s.dt());
            RaycastHit hit;
            Physics::Raycast({0, 0.5f, z}, {0, 0, 1}, 50, hit, LayerMask::Of(0), false);
            Physics::OverlapSphere({0, 0.5f, z}, 2, LayerMask::Everything(), found);
        }
    };
    period();
    period();
    counter.enters = counter.exits = 0;
    feetCounter.hits = feetCounter.parts = 0;
    ASSERT_TRUE(test::AllocationScope::counting());
    test::AllocationScope allocations;
    period();
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_GT(counter.enters, 0);  // the period did produce contacts
    EXPECT_GT(counter.exits, 0);
    EXPECT_GT(feetCounter.hits, 0);
    EXPECT_GT(feetCounter.parts, 0);
}

// Colliders that move for a while (bodies knocked loose, pieces thrown) and then
// come to rest fill the settled tier past anything it held before: the room the
// world makes at load must cover that, the bounds of its blocks included.
TEST(PhysicsSteadyState, CollidersThatComeToRestWithinTheRoomMadeAllocateNothing) {
    PhysicsScene s;
    constexpr int kBoxes = 300;
    std::vector<Transform*> boxes;
    for (int i = 0; i < kBoxes; ++i) {
        GameObject& go = GameObject::Create("box");
        go.AddComponent<BoxCollider>().SetIsTrigger(true);
        boxes.push_back(&go.transform());
    }
    auto place = [&](float lift) {
        for (int i = 0; i < kBoxes; ++i)
            boxes[i]->SetPosition({static_cast<float>(i % 7) - 3, 0.5f + lift, static_cast<float>(i)});
    };
    // Moved every step, none of them has settled yet.
    for (int step = 0; step < 3; ++step) {
        place(0.1f * static_cast<float>(step));
        s.Step();
    }
    s.world().Reserve(kBoxes, 0);
    place(0);

    ASSERT_TRUE(test::AllocationScope::counting());
    test::AllocationScope allocations;
    for (uint32_t step = 0; step < 2 * BroadPhase::kSettleSteps; ++step) s.world().Step(s.dt());
    EXPECT_EQ(allocations.count(), 0);
    RaycastHit hit;  // they are there, at rest: a ray down the first lane meets the first
    EXPECT_TRUE(Physics::Raycast({-3, 0.5f, -1}, {0, 0, 1}, 10, hit, LayerMask::Everything(), true));
}

}  // namespace stackshot::test
