/*
 * Notes when each event type was first raised and releases script lines strictly in order, so a
 * line that is not yet due holds back those behind it.
 */
#include "apps/stackshot/ScriptRunner.h"

namespace stackshot::app {

void ScriptRunner::OnEvent(GameEventType type, double t) {
    if (finished()) return;
    const auto i = static_cast<size_t>(type);
    if (i >= sincePrevious_.size()) return;
    if (!sincePrevious_[i]) sincePrevious_[i] = t;
    if (!sinceCurrent_[i]) sinceCurrent_[i] = t;
}

void ScriptRunner::Poll(double t, const std::function<void(const ScriptAction&)>& run) {
    constexpr double kEpsilon = 1e-6;
    while (!finished()) {
        const ScriptAction& a = actions_[next_];
        bool due = false;
        if (a.at) {
            due = t + kEpsilon >= *a.at;
        } else if (const auto& raised = sincePrevious_[static_cast<size_t>(*a.afterEvent)]) {
            due = t + kEpsilon >= *raised + a.delay;
        }
        if (!due) return;
        // The next line counts raises from the moment this one began to wait.
        sincePrevious_ = sinceCurrent_;
        sinceCurrent_.fill(std::nullopt);
        // Advanced before the call: an event raised from inside run already counts for the
        // following line, or is ignored if this was the last.
        ++next_;
        run(a);
    }
}

}  // namespace stackshot::app
