/*
 * Records what a suspending sequence waits for, so the scheduler can decide later when to resume
 * it. Each await_suspend writes into the root coroutine's wait state, even from a nested sequence,
 * because the scheduler looks only there.
 */
#include "engine/seq/Awaitables.h"

#include "engine/seq/SequenceScheduler.h"

namespace engine::seq {
namespace {

detail::WaitState& WaitOf(Sequence::Handle h) { return h.promise().root->wait; }
SequenceScheduler& SchedulerOf(Sequence::Handle h) { return *h.promise().root->scheduler; }

void WaitSeconds(Sequence::Handle h, float seconds, bool unscaled) {
    auto& s = SchedulerOf(h);
    auto& w = WaitOf(h);
    w.kind = detail::WaitKind::Seconds;
    w.unscaled = unscaled;
    // Even a wait of zero seconds lasts until the next frame. At frame 10 and time 2.0, waiting
    // 0.5 gives frame 11 and due 2.5.
    w.frame = s.frame() + 1;
    w.due = s.now(unscaled) + seconds;
}

}  // namespace

void NextFrame::await_suspend(Sequence::Handle h) const noexcept {
    auto& w = WaitOf(h);
    w.kind = detail::WaitKind::NextFrame;
    w.frame = SchedulerOf(h).frame() + 1;
}

void WaitForSeconds::await_suspend(Sequence::Handle h) const noexcept { WaitSeconds(h, seconds, false); }
void WaitForSecondsRealtime::await_suspend(Sequence::Handle h) const noexcept { WaitSeconds(h, seconds, true); }

// No frame is set, so the end of the current frame can still resume it.
void WaitForEndOfFrame::await_suspend(Sequence::Handle h) const noexcept { WaitOf(h).kind = detail::WaitKind::EndOfFrame; }

void WaitUntil::await_suspend(Sequence::Handle h) const noexcept {
    auto& w = WaitOf(h);
    w.kind = detail::WaitKind::Until;
    w.frame = SchedulerOf(h).frame() + 1;
    // The pointer stays valid because the awaiter lives in the suspended coroutine's frame.
    w.until = &condition;
}

}  // namespace engine::seq
