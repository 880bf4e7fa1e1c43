/*
 * Lets game code configure and control a pooled tween without owning it. Each call looks the tween
 * up again by slot and generation through a weak pointer to the pool. Setters write straight into
 * the data found, while Kill and Restart are carried out by the pool. When the lookup fails, calls
 * do nothing and queries return false.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/scene/Object.h"
#include "engine/tween/detail/TweenPool.h"

namespace engine::tween {

detail::TweenData* Tween::Data() const {
    // The lock ends on return, so the pointer is for immediate use and must not be stored.
    auto pool = pool_.lock();
    return pool ? pool->Get(slot_, generation_) : nullptr;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (auto* d = Data()) {
        d->ease = ease;
        d->overshoot = overshoot;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Ignored once the tween has started; before that, both the full wait and the remaining wait
    // are set.
    if (auto* d = Data(); d && !d->started) {
        d->delay = seconds;
        d->delayLeft = seconds;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* d = Data()) {
        // Any negative count means forever and is stored as -1; 0 becomes 1, and 3 stays 3.
        d->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        d->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // Fixed once started, because the end value is worked out from the start value at that moment.
    if (auto* d = Data(); d && !d->started) d->relative = relative;
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    if (auto* d = Data()) d->snapping = snapping;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (auto* d = Data()) d->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (auto* d = Data()) d->id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(Object& target) {
    if (auto* d = Data()) {
        // The pointer is what kill calls compare; the Ref and the flag let the tween end when the
        // object dies.
        d->target = &target;
        d->targetRef = Ref<Object>(&target);
        d->watchTarget = true;
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto* d = Data()) d->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetLookAt(float lookAhead) {
    // Has no effect on other kinds; a negative distance becomes 0.
    if (auto* d = Data(); d && d->kind == detail::Kind::Path) d->lookAhead = lookAhead < 0 ? 0 : lookAhead;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    if (auto* d = Data()) d->onStart = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto* d = Data()) d->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto* d = Data()) d->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
    if (auto* d = Data()) d->onKill = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    // Locked here rather than through Data(), so the pool stays alive for the whole call,
    // including callbacks that run during it.
    auto pool = pool_.lock();
    if (auto* d = pool ? pool->Get(slot_, generation_) : nullptr) pool->Kill(*d, complete);
}

void Tween::Pause() {
    if (auto* d = Data()) d->paused = true;
}

void Tween::Play() {
    // Only lifts the pause: a completed tween stays completed and needs Restart.
    if (auto* d = Data()) d->paused = false;
}

void Tween::Restart() {
    // Holds the pool for the length of the call, as Kill does.
    auto pool = pool_.lock();
    if (auto* d = pool ? pool->Get(slot_, generation_) : nullptr) pool->Restart(*d);
}

bool Tween::IsPlaying() const {
    auto* d = Data();
    // A tween still waiting out its delay counts as playing.
    return d && !d->paused && !d->completed;
}

bool Tween::IsComplete() const {
    auto* d = Data();
    return d && d->completed;
}

}  // namespace engine::tween
