/*
 * Drives one stack of pieces, frame by frame, against a real event bus and a real piece pool. The
 * fixture's constructor builds the bus, the pool and then the stack, and runs one frame so that
 * the start pieces exist before a test body begins. From there the tests add and remove pieces,
 * raise GameStart or send pointer input, step frames, and read the result from the chains and the
 * pieces' transforms. The model stays at index 0 of the back chain throughout, so the pieces count
 * from index 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/core/EventManager.h"
#include "game/pool/PoolManager.h"
#include "game/runner/StackController.h"
#include "tests/game/behaviours/BehaviourFixture.h"

namespace stackshot::test {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The tuning numbers are picked so that expected positions come out exact: spacing of 1.5 behind
// and 2 ahead, and a wave step of 0.125 s, which is also the length of one frame here (four frames
// make half a second).
struct StackControllerTest : test::BehaviourFixture {
    StackController* stack = nullptr;
    Transform* model = nullptr;

    StackControllerTest() {
        GameObject::Create("Events").AddComponent<EventManager>().AddEntryForEveryType();
        // Created inactive and switched on after the pool list is filled, so the list is in place
        // by the time the manager becomes active.
        auto& poolObject = GameObject::Create("Pools", nullptr, false);
        auto& pools = poolObject.AddComponent<PoolManager>();
        pools.pools = {{"Domino", 4, engine::Template{"Domino", [](Transform* parent) -> GameObject& {
                                                          return GameObject::Create("Domino", parent);
                                                      }}}};
        poolObject.SetActive(true);

        // Also built inactive, since the model and every tuning value must be set before the
        // controller starts. The root sits at z = 50 and the model at x = 0.5, so a mix-up of
        // world and local positions, or pieces lined up on the root, would show.
        auto& go = GameObject::Create("Stack", nullptr, false);
        go.transform().SetPosition({0, 0, 50});
        model = &GameObject::Create("Model", &go.transform()).transform();
        model->SetLocalPosition({0.5f, 0, 0});
        stack = &go.AddComponent<StackController>();
        stack->playerModel = model;
        // A fractional count brings in a piece for the started part too: 2.5 gives three pieces.
        stack->startStackCount = 2.5f;
        stack->backStackOffset = 1.5f;
        stack->frontStackOffset = 2;
        stack->waveFrequency = 0.125f;
        stack->wavePunchScale = 0.5f;
        stack->forwardSpeed = 6;
        stack->minXPos = -1;
        stack->maxXPos = 1;
        go.SetActive(true);
        Frames(1);  // first frame: three pieces behind the model
    }
    // Hands out a pooled piece that is not yet part of the stack; it joins when passed to one of
    // the collect calls.
    Transform& Piece() { return PoolManager::Instance()->GetFromPool(StackController::kPoolName)->transform(); }
};

TEST_F(StackControllerTest, StartPiecesLineUpBehindTheModelAtEachSpacing) {
    const auto& back = stack->BackStack();
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back[0], model);
    EXPECT_EQ(stack->FrontStack(), (std::vector<Transform*>{model}));
    // Pieces stand at z = -1.5, -3 and -4.5 and share the model's x of 0.5.
    for (size_t i = 1; i < back.size(); ++i) {
        EXPECT_EQ(back[i]->parent(), &stack->transform());
        EXPECT_EQ(back[i]->localPosition(), (Vector3{0.5f, 0, -1.5f * static_cast<float>(i)})) << i;
    }
    Transform& ahead = Piece();
    stack->CollectFrontStack(ahead);
    EXPECT_EQ(ahead.localPosition(), (Vector3{0.5f, 0, 2}));
}

TEST_F(StackControllerTest, RemovingWithTheRestDetachesFromThePieceOnAndNeverTheModel) {
    // A copy, not a reference, because it has to keep the original order while the chain shrinks
    // below.
    const std::vector<Transform*> before = stack->BackStack();
    stack->RemoveFromBackStack(*model, true);
    stack->RemoveFromBackStack(*model, false);
    stack->RemoveFromBackStack(Piece(), true);  // not in the chain
    EXPECT_EQ(stack->BackStack(), before);
    EXPECT_EQ(model->parent(), &stack->transform());

    // Removing index 2 with the rest takes indices 2 and 3 out and leaves both without a parent.
    stack->RemoveFromBackStack(*before[2], true);
    EXPECT_EQ(stack->BackStack(), (std::vector<Transform*>{before[0], before[1]}));
    EXPECT_EQ(before[2]->parent(), nullptr);
    EXPECT_EQ(before[3]->parent(), nullptr);

    // Two spacing steps were given back: the next piece takes the second place.
    Transform& next = Piece();
    stack->CollectBackStack(next);
    // The chain held the model and one piece, so the new one lands at 2 x -1.5 = -3. Without
    // giving back the spacing of the removed pieces it would land further behind.
    EXPECT_EQ(next.localPosition().z, -3.0f);

    // Without the rest, the one piece leaves and the piece behind it stays in the chain.
    stack->RemoveFromBackStack(*before[1], false);
    EXPECT_EQ(stack->BackStack(), (std::vector<Transform*>{before[0], &next}));
    EXPECT_EQ(before[1]->parent(), nullptr);
}

TEST_F(StackControllerTest, AWavePunchesFromTheLastPieceForwardAndLeavesTheModelAlone) {
    Frames(8);  // the start waves are over
    stack->CollectBackStack(Piece());
    // A reference to the live chain, now five long: the model, three start pieces and the
    // collected one. A scale other than one counts as punched.
    const std::vector<Transform*>& chain = stack->BackStack();
    auto punched = [&chain] {
        std::vector<bool> out;
        for (Transform* t : chain) out.push_back(t->localScale() != Vector3{1, 1, 1});
        return out;
    };
    // One step every 0.125 s from the new last piece toward the first; a punch lasts 0.2 s.
    const std::vector<std::vector<bool>> perFrame = {
        {false, false, false, true, true},
        {false, false, true, false, false},
        {false, true, false, false, false},
        {false, false, false, false, false},
    };
    for (const auto& expected : perFrame) {
        Frames(1);
        EXPECT_EQ(punched(), expected);
    }
    // Half a second more lets the last punches end, and each scale must be back at exactly one.
    Frames(4);
    for (Transform* t : chain) EXPECT_EQ(t->localScale(), (Vector3{1, 1, 1}));
}

TEST_F(StackControllerTest, AWaveStartingLeavesTheRunningOnesToTheirOwnPace) {
    Frames(8);  // the start waves are over
    stack->CollectBackStack(Piece());
    stack->CollectFrontStack(Piece());  // a second wave, in the same frame
    Frames(1);
    std::vector<bool> punched;
    // If the second wave also pushed the first one on, the piece at index 2 would not still be at
    // rest after this one frame.
    for (Transform* t : stack->BackStack()) punched.push_back(t->localScale() != Vector3{1, 1, 1});
    // As with the back wave alone: the new last piece and the one before it, no further.
    EXPECT_EQ(punched, (std::vector<bool>{false, false, false, true, true}));
}

TEST_F(StackControllerTest, AfterDisableControlsPiecesStillJoinEveryHalfSecond) {
    EventManager::Instance()->RaiseEvent(GameEventType::GameStart);
    Frames(4);  // half a second
    const float z = stack->transform().position().z;
    // Speed 6 gives 0.6 per physics step, and half a second has 30 steps: 50 + 18 = 68.
    EXPECT_NEAR(z, 50 + 0.6f * 30, 1e-3f);  // a tenth of the speed per physics step, 60 steps a second
    EXPECT_EQ(stack->BackStack().size(), 5u);

    stack->DisableControls();
    Frames(8);
    EXPECT_EQ(stack->transform().position().z, z);
    // Only the forward motion stops: eight frames are one second, so two more pieces join the five
    // already there.
    EXPECT_EQ(stack->BackStack().size(), 7u);
}

TEST_F(StackControllerTest, TheFingerSteersTheModelWithinItsLimitsAndThePiecesFollow) {
    EventManager::Instance()->RaiseEvent(GameEventType::GameStart);
    auto& input = rt.Service<engine::Input>();
    input.PointerDown({100, 300});
    Frames(1);
    float x = 100;
    for (int i = 0; i < 40; ++i) {
        x += 200;  // far past the right limit in all
        input.PointerMove({x, 300});
        Frames(1);
        // Checked after each move, because a model that overshoots and is pulled back later would
        // pass a check made only at the end.
        ASSERT_LE(model->localPosition().x, 1.0f);
    }
    input.PointerUp();
    Frames(8);
    EXPECT_NEAR(model->localPosition().x, 1, 1e-3f);
    // The pieces trail the model and close in on its x over time, hence the extra frames and the
    // wider tolerance.
    for (Transform* t : stack->BackStack()) EXPECT_NEAR(t->localPosition().x, 1, 1e-2f);
}

}  // namespace
}  // namespace stackshot::test
