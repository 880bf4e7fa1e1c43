/*
 * Hands out tween slots, advances the running tweens each frame and retires the finished ones. A
 * tween waits out its delay, captures its start values, then is applied from its elapsed time
 * until its loops are done. Callbacks may call back into the pool, so a kill only marks the slot
 * and raises its generation, and the reset waits until the Busy count drops to zero. After running
 * a callback, code here compares the generation with the one it saw before, since a change means
 * the tween was killed meanwhile.
 */
#include "engine/tween/detail/TweenPool.h"

#include <cmath>
#include <limits>

#include "engine/base/Guard.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/detail/TweenApply.h"

namespace engine::tween::detail {
namespace {
// Frame times are float sums: a tween due within this is due now.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

TweenData& TweenPool::Create(Kind kind, float duration, Tween& handle) {
    uint32_t slot;
    // Freed slots go first, the latest freed at the head; only then are slots that were never
    // handed out taken, in order.
    if (freeHead_) {
        slot = freeHead_ - 1;
        freeHead_ = slots_[slot]->nextFree;
    } else {
        if (used_ == slots_.size()) AddSlot();
        slot = used_++;
    }
    TweenData& d = *slots_[slot];
    d.inUse = true;
    d.killed = false;
    // A tween made by a callback during the pass may land in a slot the loop has yet to reach.
    // Noting the pass lets Update skip it wherever its slot lies.
    d.bornPass = inPass_ ? pass_ : -1;
    d.kind = kind;
    // fmax prefers a number over NaN, so a NaN duration becomes 0 just as a negative one does.
    d.duration = std::fmax(duration, 0.0f);
    // weak_from_this gives a usable reference only if the pool itself is owned by a shared_ptr.
    handle = Tween(weak_from_this(), slot, d.generation);
    return d;
}

void TweenPool::AddSlot() {
    slots_.push_back(std::make_unique<TweenData>());
    slots_.back()->path.ReserveShortPath();
}

void TweenPool::Reserve(size_t count) {
    if (count <= slots_.size()) return;
    slots_.reserve(count);
    while (slots_.size() < count) AddSlot();
}

TweenData* TweenPool::Get(uint32_t slot, uint32_t generation) {
    if (slot >= slots_.size()) return nullptr;
    TweenData& d = *slots_[slot];
    return d.inUse && !d.killed && d.generation == generation ? &d : nullptr;
}

bool TweenPool::TargetsAlive(const TweenData& d) {
    if (d.transform && !d.transformOwner) return false;
    if (d.watchTarget && !d.targetRef) return false;
    return true;
}

void TweenPool::Invoke(TweenData& d, std::function<void()> TweenData::*callback) {
    if (!(d.*callback)) return;
    uint32_t generation = d.generation;
    // Moved out while it runs: it may replace itself or kill its tween.
    auto fn = std::move(d.*callback);
    d.*callback = nullptr;
    {
        // This scope closes before `fn` is destroyed, so a sweep at its end never destroys the
        // function that was running.
        Busy busy(*this);
        Guarded("tween callback", fn);
        if (d.generation == generation && !(d.*callback)) d.*callback = std::move(fn);
    }
}

void TweenPool::Start(TweenData& d) {
    // Set before the callback, so that completing the tween from its own onStart does not start it
    // a second time.
    d.started = true;
    CaptureStart(d);
    Invoke(d, &TweenData::onStart);
}

void TweenPool::Update(float dt, float unscaledDt) {
    Busy busy(*this);
    ++pass_;
    inPass_ = true;
    // Callbacks may add tweens and grow the vector, so `used_` is read again each time; `d` stays
    // valid because each slot is allocated on its own.
    for (size_t i = 0; i < used_; ++i) {
        TweenData& d = *slots_[i];
        if (!d.inUse || d.killed || d.paused || d.completed || d.bornPass == pass_) continue;
        Advance(d, d.unscaled ? unscaledDt : dt);
    }
    inPass_ = false;
}

void TweenPool::Advance(TweenData& d, float dt) {
    if (!TargetsAlive(d)) {
        MarkKilled(d);  // silently: its callbacks may refer to what is gone
        return;
    }
    uint32_t generation = d.generation;
    double step = dt;
    if (d.delayLeft > 0) {
        d.delayLeft -= step;
        if (d.delayLeft > kTimeEpsilon) return;
        // With 0.010 s of delay left and a frame of 0.016 s, the remaining 0.006 s already counts
        // as playing time.
        step = std::fmax(-d.delayLeft, 0.0);  // what the delay left of this frame
        d.delayLeft = 0;
    }
    if (!d.started) {
        Start(d);  // start values are read now, after the delay
        if (d.generation != generation) return;
    }

    d.elapsed += step;
    double duration = d.duration;
    bool finished;
    double local;
    long cycle;
    // No length to divide by: apply the end of the last cycle at once. An endless tween of this
    // kind never finishes and sets its end value every frame.
    if (duration <= 0) {
        finished = d.loops >= 0;
        local = 1;
        cycle = std::max(d.loops - 1, 0);
    } else {
        double total = d.loops < 0 ? std::numeric_limits<double>::infinity() : duration * d.loops;
        finished = d.elapsed + kTimeEpsilon >= total;
        if (finished) {
            d.elapsed = total;
            cycle = d.loops - 1;
            local = 1;
        } else {
            // With a duration of 0.5 and 0.7 elapsed, this is cycle 1 at local 0.4; a yoyo runs
            // odd cycles backwards, so its t is 0.6.
            cycle = static_cast<long>(std::floor(d.elapsed / duration));
            local = d.elapsed / duration - static_cast<double>(cycle);
        }
    }
    float t = static_cast<float>(d.loopType == LoopType::Yoyo && cycle % 2 == 1 ? 1 - local : local);
    ApplyAt(d, t);
    Invoke(d, &TweenData::onUpdate);
    if (!finished || d.generation != generation) return;
    // Set before the callback, so that a completing Kill from inside onComplete does not invoke it
    // again.
    d.completed = true;
    Invoke(d, &TweenData::onComplete);
    if (d.generation == generation && d.autoKill) Kill(d, false);
}

void TweenPool::Kill(TweenData& d, bool complete) {
    if (!d.inUse || d.killed) return;
    Busy busy(*this);
    uint32_t generation = d.generation;
    if (complete && !d.completed && TargetsAlive(d)) {
        if (!d.started) Start(d);
        // If onStart killed the tween, that inner call has already marked it and run onKill.
        if (d.generation != generation) return;
        ApplyAt(d, FinalT(d));
        d.completed = true;
        Invoke(d, &TweenData::onComplete);
        if (d.generation != generation) return;  // killed from its OnComplete
    }
    // Marked before onKill runs, so another Kill from inside it returns at once; `busy` keeps the
    // slot from being reset until the callback is done.
    MarkKilled(d);
    Invoke(d, &TweenData::onKill);
}

void TweenPool::MarkKilled(TweenData& d) {
    d.killed = true;
    ++d.generation;  // every handle on it is stale from now on
    pendingFree_ = true;
    if (depth_ == 0) Sweep();
}

void TweenPool::Restart(TweenData& d) {
    d.delayLeft = d.delay;
    d.elapsed = 0;
    d.completed = false;
    d.paused = false;
    // A started tween keeps the ends it captured, so it replays from the same start and not from
    // where the target stands now; onStart does not run again.
    if (d.started && TargetsAlive(d)) ApplyAt(d, 0);
}

int TweenPool::KillWhere(const std::function<bool(const TweenData&)>& match, bool complete) {
    Busy busy(*this);
    int killed = 0;
    for (size_t i = 0; i < used_; ++i) {
        TweenData& d = *slots_[i];
        if (!d.inUse || d.killed || !match(d)) continue;
        Kill(d, complete);
        ++killed;
    }
    return killed;
}

int TweenPool::ActiveCount() const {
    int n = 0;
    for (auto& d : slots_) n += d->inUse && !d->killed;
    return n;
}

void TweenPool::Sweep() {
    ++depth_;  // a freed capture's destructor may kill more: this loop frees them
    while (pendingFree_) {
        // Cleared before the scan: a kill made while slots are being freed raises it again and
        // earns another round.
        pendingFree_ = false;
        for (uint32_t slot = 0; slot < used_; ++slot)
            if (slots_[slot]->inUse && slots_[slot]->killed) Free(slot);
    }
    --depth_;
}

void TweenPool::Free(uint32_t slot) {
    TweenData& d = *slots_[slot];
    // The callbacks die last, once the slot is consistent again.
    auto getFloat = std::move(d.getFloat);
    auto setFloat = std::move(d.setFloat);
    auto getVector = std::move(d.getVector);
    auto setVector = std::move(d.setVector);
    auto onStart = std::move(d.onStart);
    auto onUpdate = std::move(d.onUpdate);
    auto onComplete = std::move(d.onComplete);
    auto onKill = std::move(d.onKill);
    PathCurve path = std::move(d.path);  // keeps its buffers for the next tween

    // The generation outlives the reset. Back at its default of 1, it could match an old handle to
    // the slot's next tween.
    uint32_t generation = d.generation;
    d = TweenData{};
    d.generation = generation;
    d.path = std::move(path);
    // Linked only after the reset, which would otherwise wipe `nextFree`.
    d.nextFree = freeHead_;
    freeHead_ = slot + 1;
}

}  // namespace engine::tween::detail
