#pragma once
// Plays a recording back into a runtime: before each frame it feeds that
// frame's recorded events the way they were fed (the finger through the same
// input, a script's buy, win or lose through the same actions) and says the
// frame's time step. The caller steps the frames and stops after `frames()`.
#include <cstddef>

#include "apps/stackshot/replay/ReplayFile.h"

namespace engine {
class Input;
}

namespace stackshot::app {

class ScriptActions;

class ReplayPlayer {
public:
    ReplayPlayer(const Replay& replay, engine::Input& input, ScriptActions& actions)
        : replay_(replay), input_(input), actions_(actions) {}

    // Feeds frame `frame`'s events (frames are played in order from 0) and
    // returns its time step.
    float BeforeStep(long long frame);
    long long frames() const { return replay_.frames; }

private:
    const Replay& replay_;
    engine::Input& input_;
    ScriptActions& actions_;
    size_t next_ = 0;
};

}  // namespace stackshot::app
