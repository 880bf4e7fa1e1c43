/*
 * Checks how pointer movement becomes a per-frame delta that does not depend on the screen's
 * resolution. A press sets the starting point, and each following frame reports the distance since
 * the frame before, scaled to a 720 by 1280 reference and multiplied by 0.01. One instance at a
 * time is reachable through scr(), and the scale stays fixed for the whole run even when scenes
 * change.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "game/movement/DeltaScript.h"
#include "tests/game/runner/RunnerWorld.h"

namespace stackshot::test {
namespace {

using DeltaScriptTest = test::RunnerWorld;

DeltaScript& AddDelta(const char* name = "Delta") { return engine::GameObject::Create(name).AddComponent<DeltaScript>(); }

TEST_F(DeltaScriptTest, OneFramesMoveIsMeasuredOnTheReferenceScreen) {
    struct Case {
        int width, height;
        engine::Vector2 move;
        float deltaX, deltaY;
    } cases[] = {
        {1080, 1920, {100, 0}, 100 * (720.0f / 1080) * 0.01f, 0},
        {1080, 1920, {1080, 1920}, 7.2f, 12.8f},  // a full-width (and full-height) swipe
        {720, 1280, {720, -640}, 7.2f, -6.4f},
        {1440, 2560, {-1440, 0}, -7.2f, 0},
    };
    // The same share of the screen gives the same delta on each size: 1080 * (720 / 1080) * 0.01 =
    // 7.2, and 1440 * (720 / 1440) * 0.01 = 7.2 as well.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        NewRuntime();  // the scaling is worked out once per run
        engine::Screen::SetSize(c.width, c.height);
        DeltaScript* delta = nullptr;
        Load([&] { delta = &AddDelta(); });
        input().PointerDown({10, 10});
        // This frame takes in the press position. Without it the move below would have no earlier
        // point to be measured from.
        Frames();
        input().PointerMove(engine::Vector2{10, 10} + c.move);
        Frames();
        EXPECT_NEAR(delta->deltaX, c.deltaX, 1e-4f);
        EXPECT_NEAR(delta->deltaY, c.deltaY, 1e-4f);
    }
}

TEST_F(DeltaScriptTest, StillOrReleasedPointerGivesZeroAndANewPressDoesNotJump) {
    DeltaScript* delta = nullptr;
    Load([&] { delta = &AddDelta(); });
    struct Step {
        char event;  // d down, m move, u up, - nothing
        float x;
        float deltaX;
    } steps[] = {
        {'d', 100, 0},    {'m', 150, 0.5f}, {'-', 0, 0},   {'m', 130, -0.2f},
        {'u', 0, 0},      {'-', 0, 0},      {'d', 600, 0},  // a new press far away is no movement
        {'m', 610, 0.1f},
    };
    // The steps build on one another. From 150 to 130 is -20 pixels, hence -0.2, and the idle
    // frame between them gives 0 although the pointer is still down. The x of a release or idle
    // step is not used.
    for (const auto& s : steps) {
        if (s.event == 'd') input().PointerDown({s.x, 100});
        if (s.event == 'm') input().PointerMove({s.x, 100});
        if (s.event == 'u') input().PointerUp();
        Frames();
        EXPECT_NEAR(delta->deltaX, s.deltaX, 1e-5f) << s.event << " " << s.x;
    }
}

TEST_F(DeltaScriptTest, SecondInstanceDisablesItselfAndAReloadHandsOverKeepingTheScaling) {
    engine::Screen::SetSize(1080, 1920);
    DeltaScript *first = nullptr, *second = nullptr;
    Load([&] {
        first = &AddDelta("First");
        second = &AddDelta("Second");
    });
    EXPECT_EQ(DeltaScript::scr(), first);
    EXPECT_TRUE(first->enabled());
    EXPECT_FALSE(second->enabled());

    // The scaling belongs to the run, not to the scene: a new screen size is not picked up.
    engine::Screen::SetSize(720, 1280);
    DeltaScript* reloaded = nullptr;
    Load([&] { reloaded = &AddDelta(); });
    EXPECT_EQ(DeltaScript::scr(), reloaded);
    EXPECT_TRUE(reloaded->enabled());
    input().PointerDown({0, 0});
    Frames();
    input().PointerMove({100, 0});
    Frames();
    // A scale worked out again for the 720 wide screen would give 1.0 here; the one kept from 1080
    // gives about 0.667.
    EXPECT_NEAR(reloaded->deltaX, 100 * (720.0f / 1080) * 0.01f, 1e-4f);
}

}  // namespace
}  // namespace stackshot::test
