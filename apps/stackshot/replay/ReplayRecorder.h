#pragma once
// Records what the player does while a run plays: it taps the finger input of
// one runtime (whoever feeds it: a window, the page, a script, the autoplay)
// and notes, frame by frame, each event, each frame's time step where it is
// not the usual one, and each change of the screen's size. It only watches:
// the run plays exactly as it would without it.
#include <string>

#include "apps/stackshot/replay/ReplayFile.h"

namespace engine {
class Input;
}

namespace stackshot::app {

struct Options;

class ReplayRecorder {
public:
    // Starts from the run's seed, screen and step and the preference store as it
    // is now (the run's start); the content's and the build's identity come along.
    ReplayRecorder(engine::Input& input, const Options& options, float step);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Right before each frame is stepped, with its time step.
    void BeforeStep(float dt);
    // A script's action that reaches the game without the finger.
    void Note(ReplayEvent::Kind kind, const std::string& key = {});

    // The recording so far, ending after the frames stepped.
    const Replay& recording() const { return replay_; }
    // Writes the recording to `path`; the failure's line, or empty.
    std::string Write(const std::string& path) const;

private:
    engine::Input& input_;
    Replay replay_;
    int width_, height_;  // the screen as last noted
};

}  // namespace stackshot::app
