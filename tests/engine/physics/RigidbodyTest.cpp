/*
 * Steps rigid bodies through the physics world and compares their position, rotation and velocity
 * with values worked out by hand. The two tests that run a table give every row its own
 * PhysicsScene, so bodies and ground height do not carry over, and let a lambda shape or push the
 * body before stepping. The other two use the scene of the fixture itself. Expected values assume
 * steps of 1/60 second. Forces, torques and MovePosition take effect in the next step, while
 * impulses and velocity changes show at once.
 */
#include <functional>

#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace stackshot::test {
using namespace engine;

using PhysicsBodies = PhysicsTest;

TEST_F(PhysicsBodies, FallingBodiesComeToRestOnTheGround) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> shape;
        float ground;
        // Ground height plus the distance from the object's position down to the collider's lowest
        // point. The tall box has its centre at 1 and half height 1.5, so its bottom is 0.5 below
        // the position and it rests at 0.5. Without a collider the position itself lands on the
        // ground.
        float restingY;  // of the object's position
    };
    const Case cases[] = {
        {"a box", [](GameObject& go) { go.AddComponent<BoxCollider>(); }, 0, 0.5f},
        {"a tall box off centre",
         [](GameObject& go) {
             auto& box = go.AddComponent<BoxCollider>();
             box.SetSize({1, 3, 1});
             box.SetCenter({0, 1, 0});
         },
         0, 0.5f},
        {"a sphere on raised ground", [](GameObject& go) { go.AddComponent<SphereCollider>().SetRadius(0.25f); }, 2, 2.25f},
        {"no collider", [](GameObject&) {}, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        Physics::SetGroundHeight(c.ground);
        GameObject& go = GameObject::Create("body");
        go.transform().SetPosition({0, 6, 0});
        c.shape(go);
        auto& body = go.AddComponent<Rigidbody>();
        body.velocity = {3, 0, 0};
        s.Step(30);
        // After 30 steps the fall is 9.81 * 30 * 31 / 2 / 3600, about 1.27, so y is near 4.73.
        EXPECT_LT(go.transform().position().y, 6.0f - 1.0f);  // falling, not yet down
        s.Step(150);
        EXPECT_NEAR(go.transform().position().y, c.restingY, 1e-5f);
        EXPECT_EQ(body.velocity, Vector3::Zero());  // friction stopped the slide
        Vector3 rest = go.transform().position();
        s.Step(10);
        // Exact equality, because a resting body must not creep or jitter by even a rounding
        // error.
        EXPECT_EQ(go.transform().position(), rest);
    }
}

TEST_F(PhysicsBodies, KinematicBodiesMoveOnlyWhenMoved) {
    GameObject& go = GameObject::Create("body");
    go.transform().SetPosition({0, 5, 0});
    auto& body = go.AddComponent<Rigidbody>();
    body.isKinematic = true;
    body.velocity = {1, 1, 1};
    body.AddForce({0, 100, 0});
    Step(10);
    EXPECT_EQ(go.transform().position(), (Vector3{0, 5, 0}));
    // The target waits for the next step: the position is unchanged right after this call.
    body.MovePosition({1, 2, 3});
    EXPECT_EQ(go.transform().position(), (Vector3{0, 5, 0}));
    Step();
    EXPECT_EQ(go.transform().position(), (Vector3{1, 2, 3}));
}

TEST_F(PhysicsBodies, ForceModesChangeVelocityAsTheySay) {
    struct Case {
        const char* name;
        std::function<void(Rigidbody&)> push;
        // Velocity right after the push, before any step. It is zero for forces and torques, which
        // wait for the step.
        Vector3 atOnce;
        int steps;
        Vector3 after;  // velocity, or angular velocity when `angular`
        bool angular;
    };
    const float dt = 1.0f / 60;
    const Vector3 ahead{0, 0, 10}, up{0, 10, 0};
    const Case cases[] = {
        {"force, mass 2", [&](Rigidbody& b) { b.AddForce(ahead); }, {}, 1, {0, 0, 5 * dt}, false},
        {"a force lasts one step", [&](Rigidbody& b) { b.AddForce(ahead); }, {}, 2, {0, 0, 5 * dt}, false},
        {"acceleration ignores mass",
         [&](Rigidbody& b) { b.AddForce(ahead, ForceMode::Acceleration); },
         {},
         1,
         {0, 0, 10 * dt},
         false},
        {"impulse, mass 2", [&](Rigidbody& b) { b.AddForce(ahead, ForceMode::Impulse); }, {0, 0, 5}, 1, {0, 0, 5}, false},
        {"velocity change ignores mass", [&](Rigidbody& b) { b.AddForce(ahead, ForceMode::VelocityChange); }, ahead, 1,
         ahead, false},
        {"drag slows",
         [&](Rigidbody& b) {
             b.drag = 2;
             b.AddForce(ahead, ForceMode::VelocityChange);
         },
         ahead,
         1,
         {0, 0, 10 / (1 + 2 * dt)},
         false},
        {"torque, mass 2", [&](Rigidbody& b) { b.AddTorque(up); }, {}, 1, {0, 5 * dt, 0}, true},
        {"angular impulse, mass 2",
         [&](Rigidbody& b) { b.AddTorque(up, ForceMode::Impulse); },
         {0, 5, 0},
         1,
         {0, 5, 0},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        GameObject& go = GameObject::Create("body");
        go.transform().SetPosition({0, 10, 0});
        auto& body = go.AddComponent<Rigidbody>();
        body.mass = 2;
        // Gravity would add to the velocity being compared, and angular drag would shrink the
        // spin.
        body.useGravity = false;
        body.angularDrag = 0;
        c.push(body);
        auto read = [&] { return c.angular ? body.angularVelocity : body.velocity; };
        EXPECT_EQ(read(), c.atOnce);
        s.Step(c.steps);
        // With mass 2, a force of 10 gives 10 / 2 / 60, about 0.083, after one step and still that
        // after two.
        EXPECT_NEAR((read() - c.after).Magnitude(), 0.0f, 1e-6f);
    }
}

TEST_F(PhysicsBodies, GravityAndSpinMoveTheBody) {
    GameObject& go = GameObject::Create("body");
    go.transform().SetPosition({0, 100, 0});
    auto& body = go.AddComponent<Rigidbody>();
    body.angularDrag = 0;
    body.angularVelocity = {0, 3.14159265f, 0};  // half a turn per second
    Step(60);
    // Semi-implicit Euler: after n steps y falls by g dt^2 n (n + 1) / 2.
    const float dt = 1.0f / 60;
    // The drop is about 4.987. The continuous formula g t^2 / 2 gives 4.905, far outside the
    // tolerance, so this pins the order of integration too.
    EXPECT_NEAR(go.transform().position().y, 100 - 9.81f * dt * dt * 60 * 61 / 2, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(go.transform().rotation(), Quaternion::Euler(0, 180, 0)), 0.0f, 0.1f);
}

}  // namespace stackshot::test
