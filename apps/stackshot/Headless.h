#pragma once
// Runs the game without a window on the deterministic clock.
#include <memory>

namespace engine {
class Runtime;
}

namespace stackshot::app {
struct Options;
struct Replay;

// Runs the game without a window until it is over; the exit status.
int RunHeadless(const Options& options);

// A headless run one frame at a time, in a runtime of its own. Each call works
// in that runtime, so a host may hold several runs and step them in any order.
class HeadlessRun {
public:
    // Throws as the session does, and ScriptError for a bad script. With a
    // `replay` (copied), plays that recording's run instead of the options' one.
    explicit HeadlessRun(const Options& options, const Replay* replay = nullptr);
    ~HeadlessRun();
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    // Plays one frame; false, playing none, once the run is over (a quit, the
    // time limit, the autoplay's last level or a replay's last frame).
    bool Step();
    // Writes the summary (to the report, or standard output); the exit status.
    int Finish();
    engine::Runtime& runtime();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace stackshot::app
