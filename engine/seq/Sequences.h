#pragma once
// Running sequences on a host component (of the current runtime).
//
// StartSequence runs the sequence at once up to its first wait; later parts
// run in Phase::Sequences (or Phase::EndOfFrame), sequences in the order they
// were started. A sequence stops - its coroutines are destroyed without
// resuming - when it is stopped, or when its host is disabled, deactivated or
// destroyed. One stopped while it runs (it disables its own host, say) stops
// at its next wait.
#include <cstdint>
#include <functional>

#include "engine/seq/Awaitables.h"
#include "engine/seq/Sequence.h"

namespace engine {
class Component;
}

namespace engine::seq {

// Names one run of a sequence; harmless once that run has ended.
struct SequenceHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0: no sequence
    explicit operator bool() const { return generation != 0; }
};

// Refused (an error line, nothing runs) when the host is disabled or inactive.
SequenceHandle StartSequence(Component& host, Sequence sequence);
// For a coroutine lambda: the lambda (and its captures) is kept alive while
// the sequence runs, which a lambda called in place would not be.
SequenceHandle StartSequence(Component& host, std::function<Sequence()> makeSequence);
// Makes room for `count` sequences running at once on the current runtime (at a
// level's load), and watches `host` as its first sequence would, so that
// starting them while the level runs allocates nothing.
void ReserveSequences(size_t count);
void PrepareHost(Component& host);

void StopSequence(SequenceHandle handle);
void StopAllSequences(Component& host);
bool IsRunning(SequenceHandle handle);

}  // namespace engine::seq
