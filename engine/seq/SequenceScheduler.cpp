#include "engine/seq/SequenceScheduler.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine::seq {
namespace {
// Frame times are float sums: a wait due within this is due now.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

SequenceScheduler& SequenceScheduler::Of(Runtime& runtime) {
    auto& s = runtime.Service<SequenceScheduler>();
    // The service is created without a runtime, so the first call attaches it and later calls skip
    // this.
    if (!s.runtime_) s.Attach(runtime);
    return s;
}

void SequenceScheduler::Attach(Runtime& rt) {
    runtime_ = &rt;
    clock_ = &rt.clock();
    hooks_[0] = rt.AddHook(Phase::Sequences, [this] { RunPhase(false); });
    hooks_[1] = rt.AddHook(Phase::EndOfFrame, [this] { RunPhase(true); });
}

SequenceScheduler::~SequenceScheduler() {
    // Hosts are gone by now (scenes unload first); their listeners find no scheduler.
    for (uint32_t slot = 0; slot < runs_.size(); ++slot)
        if (runs_[slot].live) Release(slot);
    if (runtime_)
        for (auto id : hooks_) runtime_->RemoveHook(id);
}

void SequenceScheduler::Reserve(size_t count) {
    runs_.reserve(count);
    // Ended runs stay listed until the end of the pass they ended in.
    order_.reserve(2 * count);
    hosts_.reserve(count);
    frames_.Reserve(count);
}

uint32_t SequenceScheduler::Allocate() {
    // The free list runs through nextFree and stores slot + 1, so a freeHead_ of 4 hands out slot
    // 3 and 0 means the pool must grow.
    if (freeHead_) {
        uint32_t slot = freeHead_ - 1;
        freeHead_ = runs_[slot].nextFree;
        return slot;
    }
    runs_.emplace_back();
    return static_cast<uint32_t>(runs_.size() - 1);
}

SequenceHandle SequenceScheduler::Start(Component& host, Sequence sequence,
                                        std::unique_ptr<std::function<Sequence()>> maker) {
    if (!sequence) return {};
    if (!host.enabled() || !host.gameObject().activeInHierarchy()) {
        Log::Error("Sequence couldn't be started because its host '" + host.gameObject().name() +
                   "' is inactive or disabled");
        // The rejected coroutine is still owned by the `sequence` parameter, which destroys it on
        // return.
        return {};
    }
    Sequence::Handle root = sequence.Release();
    auto& state = root.promise().own;
    state.leaf = root;
    state.scheduler = this;

    uint32_t slot = Allocate();
    Run& run = runs_[slot];
    run.root = root;
    run.maker = std::move(maker);
    run.host = &host;
    run.live = true;
    run.running = false;
    run.stopRequested = false;
    // Copied before Resume, because a sequence that ends without waiting is released there and its
    // generation moves on. The caller then gets a handle that is already stale.
    SequenceHandle handle{slot, run.generation};
    order_.push_back(handle);
    // Watching must begin before the first Resume, since the sequence may disable its own host in
    // its first step.
    WatchHost(host);
    Resume(slot);
    return handle;
}

void SequenceScheduler::WatchHost(Component& host) {
    // One listener serves all sequences of a host. It removes its entry when it fires, so the next
    // Start on that host registers a new one.
    if (hosts_.count(&host)) return;
    std::weak_ptr<SequenceScheduler*> weak = self_;
    Component* key = &host;
    hosts_[key] = host.AddDisableListener([weak, key] {
        auto self = weak.lock();
        if (!self) return;
        (*self)->hosts_.erase(key);  // the listener is spent
        (*self)->StopAll(*key);
    });
}

void SequenceScheduler::Resume(uint32_t slot) {
    runs_[slot].running = true;
    auto& state = runs_[slot].root.promise().own;
    state.wait = {};
    // Hand-overs between nested sequences come back here (see Sequence.h).
    for (std::coroutine_handle<> next = state.leaf; next; next = std::exchange(state.handOver, {})) next.resume();
    // The sequence may have started others: `runs_` may have moved.
    Run& run = runs_[slot];
    run.running = false;
    if (run.root.done()) {
        if (auto error = run.root.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error(std::string("Sequence: ") + e.what());
            } catch (...) {
                Log::Error("Sequence: unknown error");
            }
        }
        Release(slot);
    } else if (run.stopRequested) {
        Release(slot);
    }
}

void SequenceScheduler::Release(uint32_t slot) {
    Run& run = runs_[slot];
    Sequence::Handle root = std::exchange(run.root, {});
    // Held in a local until after destroy(), because a coroutine lambda's captures must outlive
    // its frame.
    auto maker = std::move(run.maker);
    run.live = false;
    run.host = nullptr;
    // Makes existing handles stale: after slot 2 moves from generation 1 to 2, handle {2, 1} finds
    // nothing even if the slot is reused.
    ++run.generation;
    run.nextFree = freeHead_;
    freeHead_ = slot + 1;
    orderDirty_ = true;
    // Last: the coroutines' locals may start or stop sequences as they go.
    root.destroy();
}

SequenceScheduler::Run* SequenceScheduler::Find(SequenceHandle h) {
    if (!h || h.slot >= runs_.size()) return nullptr;
    Run& run = runs_[h.slot];
    return run.live && run.generation == h.generation ? &run : nullptr;
}

const SequenceScheduler::Run* SequenceScheduler::Find(SequenceHandle h) const {
    return const_cast<SequenceScheduler*>(this)->Find(h);
}

void SequenceScheduler::Stop(SequenceHandle h) {
    Run* run = Find(h);
    if (!run) return;
    if (run->running) run->stopRequested = true;
    else Release(h.slot);
}

void SequenceScheduler::StopAll(Component& host) {
    // Indexes afresh each time, since a Release inside Stop may grow runs_.
    for (uint32_t slot = 0; slot < runs_.size(); ++slot) {
        Run& run = runs_[slot];
        if (run.live && run.host == &host) Stop({slot, run.generation});
    }
}

bool SequenceScheduler::IsRunning(SequenceHandle h) const {
    const Run* run = Find(h);
    // Reports false as soon as a stop is requested, while RunningCount still counts the run until
    // its release.
    return run && !run->stopRequested;
}

int SequenceScheduler::RunningCount() const {
    return static_cast<int>(std::count_if(runs_.begin(), runs_.end(), [](const Run& r) { return r.live; }));
}

bool SequenceScheduler::Due(const detail::WaitState& w, bool endOfFrame) const {
    using detail::WaitKind;
    long f = clock_->frameCount;
    // The end-of-frame pass takes only EndOfFrame waits, and the Sequences pass never takes them.
    if (endOfFrame) return w.kind == WaitKind::EndOfFrame;
    switch (w.kind) {
        case WaitKind::NextFrame: return f >= w.frame;
        // With due 0.3 and a clock at 0.299995, the epsilon lifts the sum to 0.300005, so the wait
        // ends now and not a frame late.
        case WaitKind::Seconds: return f >= w.frame && now(w.unscaled) + kTimeEpsilon >= w.due;
        // The frame test comes first, so the condition isn't called before its earliest frame.
        case WaitKind::Until: return f >= w.frame && (*w.until)();
        default: return false;
    }
}

void SequenceScheduler::RunPhase(bool endOfFrame) {
    // Sequences started during the pass are appended and not visited in it;
    // one that waits again (for the end of a frame, say) waits for the next pass.
    for (size_t i = 0, n = order_.size(); i < n; ++i) Visit(order_[i], endOfFrame);
    if (orderDirty_) {
        orderDirty_ = false;
        // Stale entries are dropped only after the pass, so the indices used above hold; the start
        // order is kept.
        std::erase_if(order_, [this](SequenceHandle h) { return !Find(h); });
    }
}

void SequenceScheduler::Visit(SequenceHandle h, bool endOfFrame) {
    Run* run = Find(h);
    if (!run || run->running) return;
    // Counted as running while its condition is checked: the condition may
    // stop this very sequence, which must not destroy it mid-call.
    run->running = true;
    bool due = Due(run->root.promise().own.wait, endOfFrame);
    run = &runs_[h.slot];  // the condition may have started sequences
    run->running = false;
    // A stop requested by the condition wins over a due wait, so the coroutine isn't resumed once
    // more.
    if (run->stopRequested) Release(h.slot);
    else if (due) Resume(h.slot);
}

}  // namespace engine::seq
