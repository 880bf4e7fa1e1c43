/*
 * Hands each call to the SequenceScheduler of the current runtime; no state is kept here.
 */
#include "engine/seq/Sequences.h"

#include <memory>

#include "engine/seq/SequenceScheduler.h"

namespace engine::seq {
namespace {
SequenceScheduler& Scheduler() { return SequenceScheduler::Of(Runtime::Current()); }
}  // namespace

SequenceHandle StartSequence(Component& host, Sequence sequence) { return Scheduler().Start(host, std::move(sequence)); }

SequenceHandle StartSequence(Component& host, std::function<Sequence()> makeSequence) {
    // On the heap the lambda keeps its address when the scheduler takes ownership, and its
    // coroutine reaches the captures through that address. Called on the parameter instead, the
    // coroutine would refer to an object gone on return.
    auto maker = std::make_unique<std::function<Sequence()>>(std::move(makeSequence));
    Sequence sequence = (*maker)();
    return Scheduler().Start(host, std::move(sequence), std::move(maker));
}

void StopSequence(SequenceHandle handle) { Scheduler().Stop(handle); }
void StopAllSequences(Component& host) { Scheduler().StopAll(host); }
bool IsRunning(SequenceHandle handle) { return Scheduler().IsRunning(handle); }

}  // namespace engine::seq
