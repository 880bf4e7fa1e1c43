/*
 * Checks the timing of a behaviour that waits, optionally shrinks its object, then deactivates it,
 * and what it restores on the way out. Tests build a piece through Make, start it by autoRun or by
 * calling Run, and step frames of 0.125 s, so thresholds fall exactly on frame counts. Body and
 * animation states are read during the shrink and after it.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/behaviours/DisappearAfter.h"
#include "tests/game/behaviours/BehaviourFixture.h"

namespace stackshot::test {
namespace {

using engine::GameObject;
using engine::Vector3;

struct DisappearAfterTest : test::BehaviourFixture {
    GameObject* go = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::Rigidbody* childBody = nullptr;
    engine::Animation* clip = nullptr;
    DisappearAfter* disappear = nullptr;

    // A piece with its own kinematic body, an animation and a child body.
    void Make(bool autoRun, float delay, float shrinkTime, bool childs) {
        // Created inactive so that the fields are set before SetActive(true) lets the behaviour
        // start with them.
        go = &GameObject::Create("Piece", nullptr, false);
        go->transform().SetLocalScale({2, 2, 2});
        body = &go->AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        clip = &go->AddComponent<engine::Animation>();
        childBody = &GameObject::Create("Shard", &go->transform()).AddComponent<engine::Rigidbody>();
        childBody->isKinematic = true;
        disappear = &go->AddComponent<DisappearAfter>();
        disappear->autoRun = autoRun;
        disappear->delay = delay;
        disappear->shrinkTime = shrinkTime;
        disappear->childsHasRigidbody = childs;
        go->SetActive(true);
    }
};

TEST_F(DisappearAfterTest, WithoutShrinkTimeItGoesRightAfterTheDelayLeavingScaleAndPhysicsAlone) {
    Make(true, 1, 0, true);
    Frames(8);  // the first frame starts the clock: 0.875 s on
    EXPECT_TRUE(go->activeSelf());
    // The ninth frame brings the clock to 1 s, the full delay, and the object goes in that frame.
    Frames(1);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(disappear->IsRunning());
    EXPECT_EQ(go->transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_TRUE(body->isKinematic);
    EXPECT_TRUE(childBody->isKinematic);
    EXPECT_TRUE(clip->enabled());
}

TEST_F(DisappearAfterTest, ShrinkingFreesTheChildBodiesThenRestoresTheObjectButNotItsScale) {
    struct Case {
        bool childs;
        bool bodyKinematicWhileShrinking;
        bool childKinematicWhileShrinking;
    };
    // The object's own body is one of "every body in the object and below".
    for (const Case c : {Case{false, true, true}, Case{true, false, false}}) {
        SCOPED_TRACE(c.childs ? "child bodies fall" : "child bodies stay");
        Make(false, 0.5f, 0.5f, c.childs);
        disappear->Run(0.5f, 0.5f, c.childs);
        Frames(6);  // 0.25 s into the shrink
        ASSERT_TRUE(go->activeSelf());
        EXPECT_LT(go->transform().localScale().x, 2.0f);
        EXPECT_GT(go->transform().localScale().x, 0.0f);
        EXPECT_EQ(body->isKinematic, c.bodyKinematicWhileShrinking);
        EXPECT_EQ(childBody->isKinematic, c.childKinematicWhileShrinking);
        EXPECT_FALSE(clip->enabled());

        // Ten frames make 1.25 s, past the 1 s that delay and shrink take together.
        Frames(4);
        EXPECT_FALSE(go->activeSelf());
        EXPECT_LT(go->transform().localScale().x, 2.0f);  // not restored
        // Ending clears isKinematic in both cases, even though Make set it to true and the first
        // case left it so while shrinking.
        EXPECT_FALSE(body->isKinematic);
        EXPECT_TRUE(clip->enabled());
    }
}

TEST_F(DisappearAfterTest, ASecondRunWhileOneRunsIsIgnoredEvenWithOtherValues) {
    Make(false, 0, 0, false);
    disappear->Run(1);
    // Were this run taken, the object would be gone after 0.125 s; it is still there at 0.5 s and
    // goes by the first run's 1 s.
    disappear->Run(0.125f, 0);
    Frames(4);
    EXPECT_TRUE(go->activeSelf());
    Frames(4);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(DisappearAfterTest, ARunCutShortByDeactivationLeavesTheObjectReusable) {
    Make(false, 0, 0, false);
    disappear->Run(0.25f, 1);
    // 0.5 s in: 0.25 s of delay, then 0.25 s of the 1 s shrink, so the cut comes partway through.
    Frames(4);  // shrinking
    ASSERT_TRUE(body->isKinematic);
    go->SetActive(false);  // a pool takes it back
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(clip->enabled());

    go->SetActive(true);
    disappear->Run(0.25f);
    EXPECT_TRUE(disappear->IsRunning());
    // 0.375 s covers the 0.25 s delay but not a further 1 s shrink, so the earlier run's shrink
    // time is not carried over.
    Frames(3);
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
}  // namespace stackshot::test
