#pragma once
// Runs the game without a window on the deterministic clock.
#include <memory>

namespace engine { class Runtime; }

namespace stackshot::app {
struct Options;

// Runs the game without a window until it is over; the exit status.
int RunHeadless(const Options& options);

// A headless run one frame at a time, in a runtime of its own. Each call works
// in that runtime, so a host may hold several runs and step them in any order.
class HeadlessRun {
public:
    // Throws as the session does, and ScriptError for a bad script.
    explicit HeadlessRun(const Options& options);
    ~HeadlessRun();
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    // Plays one frame; false, playing none, once the run is over (a quit, the
    // time limit or the autoplay's last level).
    bool Step();
    // Writes the summary (to the report, or standard output); the exit status.
    int Finish();
    engine::Runtime& runtime();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace stackshot::app
