#pragma once
// The real game played by the autoplay inside the test's process, on the shipped
// content, so a test can look at every frame of whole runs.
#include <functional>

#include "tests/support/GameFixture.h"

namespace stackshot::test {

class AutoplayFixture : public GameFixture {
protected:
    // Boots the game and plays `levels` runs with seed 1 (at most five minutes of
    // game time a level). `onEvent` hears every raise of the bus, `afterFrame`
    // runs after every step. Returns the runs won.
    int Play(int levels, const std::function<void(GameEventType)>& onEvent, const std::function<void()>& afterFrame);
    // One step of the game; a test may wrap it (to count what the step does).
    // The autopilot's and `onEvent`'s work during it is never counted.
    virtual void StepFrame(float dt) { rt->Step(dt); }
};

}  // namespace stackshot::test
