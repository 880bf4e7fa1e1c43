#pragma once
// Plays a parsed script against the running game, one due line after another.
// It keeps, per event type, only the first raise each waiting line may count
// from, so a run of any length holds the same few numbers.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "apps/stackshot/Script.h"

namespace stackshot::app {

class ScriptRunner {
public:
    explicit ScriptRunner(std::vector<ScriptAction> actions) : actions_(std::move(actions)) {}

    // A raise of a bus event at game time t.
    void OnEvent(GameEventType type, double t);
    // Runs every line that is due at game time t, in order; `run` performs one.
    void Poll(double t, const std::function<void(const ScriptAction&)>& run);
    bool finished() const { return next_ >= actions_.size(); }
    // The line being waited for, 0 when finished.
    int waitingLine() const { return finished() ? 0 : actions_[next_].line; }

private:
    // The time of the first raise of each type since some moment.
    using FirstRaises = std::array<std::optional<double>, kGameEventTypeCount>;
    std::vector<ScriptAction> actions_;
    size_t next_ = 0;
    FirstRaises sincePrevious_;  // since the line before the current one began to wait
    FirstRaises sinceCurrent_;   // since the current line began to wait
};

}  // namespace stackshot::app
