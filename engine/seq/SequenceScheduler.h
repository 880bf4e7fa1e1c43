#pragma once
// The per-runtime home of running sequences: a pool of runs (handles carry a
// generation, so a stale one names nothing), one hook in Phase::Sequences and
// one in Phase::EndOfFrame, and one disable listener per host with sequences.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/seq/FramePool.h"
#include "engine/seq/Sequence.h"
#include "engine/seq/Sequences.h"

namespace engine::seq {

class SequenceScheduler {
public:
    // The scheduler of `runtime`, hooked into its frame on first use.
    static SequenceScheduler& Of(Runtime& runtime);

    SequenceScheduler() = default;
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    SequenceHandle Start(Component& host, Sequence sequence, std::unique_ptr<std::function<Sequence()>> maker = nullptr);
    void Stop(SequenceHandle handle);
    void StopAll(Component& host);
    bool IsRunning(SequenceHandle handle) const;
    int RunningCount() const;

    // Room for `count` runs at once (their slots, their order and their
    // coroutines' memory), made now rather than when they start.
    void Reserve(size_t count);
    // Watches `host` now, as its first sequence would.
    void Prepare(Component& host) { WatchHost(host); }
    FramePool& frames() { return frames_; }

    // For the awaitables.
    long frame() const { return clock_->frameCount; }
    double now(bool unscaled) const { return unscaled ? clock_->unscaledTime : clock_->time; }

private:
    struct Run {
        Sequence::Handle root;
        std::unique_ptr<std::function<Sequence()>> maker;  // keeps a coroutine lambda alive
        Component* host = nullptr;
        uint32_t generation = 1;
        uint32_t nextFree = 0;
        bool live = false;
        bool running = false;
        bool stopRequested = false;
    };

    void Attach(Runtime& runtime);
    uint32_t Allocate();
    void Resume(uint32_t slot);
    void Release(uint32_t slot);
    void RunPhase(bool endOfFrame);
    void Visit(SequenceHandle h, bool endOfFrame);
    bool Due(const detail::WaitState& w, bool endOfFrame) const;
    void WatchHost(Component& host);
    Run* Find(SequenceHandle handle);
    const Run* Find(SequenceHandle handle) const;

    FramePool frames_;  // outlives the runs: they are released in the destructor's body
    Runtime* runtime_ = nullptr;
    const Clock* clock_ = nullptr;
    Runtime::HookId hooks_[2] = {0, 0};
    std::vector<Run> runs_;
    // Runs in start order; an entry whose generation moved on is stale (its
    // slot may be live again, further on, for a later run).
    std::vector<SequenceHandle> order_;
    bool orderDirty_ = false;
    uint32_t freeHead_ = 0;                           // slot + 1; 0: none free
    std::unordered_map<Component*, uint32_t> hosts_;  // host -> its disable listener
    // Listeners on hosts hold this weakly: a host outliving the scheduler finds nothing.
    std::shared_ptr<SequenceScheduler*> self_ = std::make_shared<SequenceScheduler*>(this);
};

}  // namespace engine::seq
