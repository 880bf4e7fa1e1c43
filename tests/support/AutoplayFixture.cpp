/*
 * Plays the booted game with an autopilot, which acts before each frame step and hears of the
 * game's events as they are raised.
 */
#include "tests/support/AutoplayFixture.h"

#include <algorithm>

#include "apps/stackshot/Session.h"
#include "apps/stackshot/autoplay/Autopilot.h"
#include "game/core/GameWatch.h"
#include "tests/support/AllocationCounter.h"

namespace stackshot::test {

int AutoplayFixture::Play(int levels, const std::function<void(GameEventType)>& onEvent,
                          const std::function<void()>& afterFrame) {
    constexpr unsigned kSeed = 1;
    app::SeedGame(kSeed);
    app::Autopilot pilot(rt->Service<engine::Input>(), levels, kSeed);
    // Watching starts before Boot(), so events raised during the boot reach the pilot too.
    const GameWatch::Handle watch = rt->Service<GameWatch>().WatchRaises([&](GameEventType type) {
        const NotCounted harness;
        pilot.OnEvent(type);
        if (onEvent) onEvent(type);
    });
    Boot();
    constexpr float dt = 1.0f / 60.0f;
    // 300 seconds of 60 frames for each level, so 2 levels allow 36,000 frames; on reaching the
    // limit the loop just ends and the wins so far are returned.
    const long limit = 300L * 60 * levels;
    for (long frame = 0; frame < limit && !pilot.Done(); ++frame) {
        pilot.BeforeFrame(dt);
        StepFrame(dt);
        if (afterFrame) afterFrame();
    }
    const auto& results = pilot.Results();
    return static_cast<int>(std::count_if(results.begin(), results.end(), [](const auto& r) { return r.won; }));
}

}  // namespace stackshot::test
