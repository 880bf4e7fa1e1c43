/*
 * Holds back each script line until its time or event has come, then runs it; a line that is not
 * due also blocks those after it.
 */
#include "apps/stackshot/ScriptRunner.h"

namespace stackshot::app {

void ScriptRunner::Poll(double t, const std::function<void(const ScriptAction&)>& run) {
    constexpr double kEpsilon = 1e-6;
    while (!finished()) {
        const ScriptAction& a = actions_[next_];
        bool due = false;
        if (a.at) {
            due = t + kEpsilon >= *a.at;
        } else {
            // Only the first matching raise in the window counts; later ones do not restart the
            // delay.
            for (size_t i = windowStart_; i < raises_.size(); ++i)
                if (raises_[i].type == *a.afterEvent) {
                    due = t + kEpsilon >= raises_[i].t + a.delay;
                    break;
                }
        }
        if (!due) return;
        // The next line counts raises from the moment this one began to wait.
        windowStart_ = previousStart_;
        // Both marks move before the action runs, so events it raises already belong to the next
        // line's wait.
        previousStart_ = raises_.size();
        ++next_;
        run(a);
    }
}

}  // namespace stackshot::app
