/*
 * Drives ObjectRotator frame by frame and checks when it stops. One test runs it to a set angle
 * with frame times chosen to overshoot or land exactly; the other lets autoRun start it on
 * activation and checks that only Stop or a missing re-enable could end the spin.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "game/behaviours/ObjectRotator.h"
#include "tests/game/behaviours/BehaviourFixture.h"

namespace stackshot::test {
namespace {

using engine::GameObject;

struct ObjectRotatorTest : test::BehaviourFixture {};

TEST_F(ObjectRotatorTest, ARunToAnAngleStopsOnTheFirstFrameThatReachesIt) {
    struct Case {
        float speed;
        float dt;
        int framesTurning;  // frames until the summed turn reaches 90
    };
    // 25 a frame: 100 after four; 45 a frame: exactly 90 after two; backward spins stop too.
    for (const Case c : {Case{100, 0.25f, 4}, Case{180, 0.25f, 2}, Case{-100, 0.25f, 4}}) {
        SCOPED_TRACE(c.speed);
        auto& go = GameObject::Create("Coin");
        auto& rotator = go.AddComponent<ObjectRotator>();
        rotator.axis = {0, 1, 0};
        rotator.speed = c.speed;
        rotator.Run(90);
        // One frame short of the target the sum is 75, 45 or 75 degrees, so the rotator must still
        // be turning.
        Frames(c.framesTurning - 1, c.dt);
        EXPECT_TRUE(rotator.IsRotating());
        Frames(1, c.dt);
        EXPECT_FALSE(rotator.IsRotating());
        // The sums are 100, 90 and 100 degrees; the overshoot stays below one frame's turn.
        const float turned = std::abs(c.speed) * c.dt * static_cast<float>(c.framesTurning);
        EXPECT_GE(turned, 90);
        EXPECT_LT(turned, 90 + std::abs(c.speed) * c.dt);
        // The extra frames would move a rotator that had not really stopped. The expected angle
        // keeps the overshoot: 100 rather than a snap back to 90, and -100 for the backward spin.
        Frames(3, c.dt);
        const auto expected = engine::Quaternion::Euler(0, c.speed * c.dt * static_cast<float>(c.framesTurning), 0);
        EXPECT_NEAR(engine::Quaternion::Angle(go.transform().localRotation(), expected), 0, 0.05f);
        GameObject::Destroy(go);
    }
}

TEST_F(ObjectRotatorTest, AutoRunSpinsWithoutEndFromEachEnable) {
    auto& go = GameObject::Create("Sign", nullptr, false);
    auto& rotator = go.AddComponent<ObjectRotator>();
    rotator.autoRun = true;
    go.SetActive(true);
    Frames(40);  // 450 degrees at the default speed
    EXPECT_TRUE(rotator.IsRotating());
    // Stopping first means that the rotation seen at the end can come only from the new enable.
    rotator.Stop();
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_TRUE(rotator.IsRotating());
}

}  // namespace
}  // namespace stackshot::test
