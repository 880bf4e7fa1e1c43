#pragma once
// Plays a parsed script against the running game, one due line after another.
#include <functional>
#include <vector>

#include "apps/stackshot/Script.h"

namespace stackshot::app {

class ScriptRunner {
public:
    explicit ScriptRunner(std::vector<ScriptAction> actions) : actions_(std::move(actions)) {}

    // A raise of a bus event at game time t.
    void OnEvent(GameEventType type, double t) { raises_.push_back({type, t}); }
    // Runs every line that is due at game time t, in order; `run` performs one.
    void Poll(double t, const std::function<void(const ScriptAction&)>& run);
    bool finished() const { return next_ >= actions_.size(); }
    // The line being waited for, 0 when finished.
    int waitingLine() const { return finished() ? 0 : actions_[next_].line; }

private:
    struct Raise {
        GameEventType type;
        double t;
    };
    std::vector<ScriptAction> actions_;
    std::vector<Raise> raises_;
    size_t next_ = 0;
    size_t windowStart_ = 0;    // raises before this index are too early for the current line
    size_t previousStart_ = 0;  // raises seen since the current line began to wait
};

}  // namespace stackshot::app
