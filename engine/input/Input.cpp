/*
 * Turns raw pointer events, queued as the platform feeds them, into finger state that holds still
 * for a frame. The hook registered by the constructor runs Apply, which drops fingers released
 * last frame, ages the rest, replays the queue through ApplyEvent and then calls the finger-down
 * listeners. Finger objects live in a fixed pool; active_ points into it, and the static getters
 * read that same list.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/base/Guard.h"
#include "engine/runtime/Runtime.h"

namespace engine {

Input::Input() : runtime_(&Runtime::Current()) {
    pending_.reserve(64);
    applying_.reserve(64);
    deferredIds_.reserve(kMaxFingers);
    active_.reserve(kMaxFingers);
    hook_ = runtime_->AddHook(Phase::Input, [this] { Apply(runtime_->clock().unscaledDeltaTime); });
}

// The hook's lambda captures this, so it must be gone before the object is.
Input::~Input() { runtime_->RemoveHook(hook_); }

Input& Input::Current() { return Runtime::Get<Input>(); }

bool Input::GetMouseButtonDown(int button) {
    const Finger* f = button == 0 ? Current().primary() : nullptr;
    return f && f->down;
}

bool Input::GetMouseButton(int button) {
    const Finger* f = button == 0 ? Current().primary() : nullptr;
    return f && f->set;
}

bool Input::GetMouseButtonUp(int button) {
    const Finger* f = button == 0 ? Current().primary() : nullptr;
    return f && f->up;
}

Vector2 Input::mousePosition() { return Current().pointerPosition_; }

const Finger* Input::FindFinger(int index) const {
    for (const Finger* f : active_)
        if (f->index == index) return f;
    return nullptr;
}

Finger* Input::Find(int index) { return const_cast<Finger*>(std::as_const(*this).FindFinger(index)); }

// Returns null when every slot is taken; that press is dropped, and later moves and ups of its id
// find no finger.
Finger* Input::Acquire() {
    for (int i = 0; i < kMaxFingers; ++i) {
        if (used_[i]) continue;
        used_[i] = true;
        pool_[i] = Finger{};
        active_.push_back(&pool_[i]);
        return &pool_[i];
    }
    return nullptr;
}

void Input::ReleaseUpFingers() {
    std::erase_if(active_, [this](Finger* f) {
        if (!f->up) return false;
        // The pointer's offset from the start of the pool is its slot number.
        used_[f - pool_.data()] = false;
        return true;
    });
}

ListenerId Input::AddFingerDownListener(std::function<void(Finger&)> fn) {
    if (!fn) return 0;
    // One failing listener must not keep the others from hearing about the finger.
    return fingerDown_.Add([fn = std::move(fn)](Finger& f) { Guarded("finger down listener", [&] { fn(f); }); });
}

// A tap fed within one frame shows the waiting: Down is applied and sets down, so Up returns
// false. The next Apply clears down first, and the same Up then goes through.
bool Input::ApplyEvent(const RawEvent& e) {
    Finger* f = Find(e.id);
    switch (e.kind) {
        case RawEvent::Down:
            if (f && f->up) return false;  // released this frame: the new press waits
            if (e.id == kPrimary) pointerPosition_ = e.px;
            if (f) {  // a second down without an up: just a move
                f->screenPosition = e.px;
                return true;
            }
            if ((f = Acquire())) {
                f->index = e.id;
                f->screenPosition = f->lastScreenPosition = f->startScreenPosition = e.px;
                f->down = f->set = true;
                f->startedOverGui = PointOverGui(e.px);
            }
            return true;
        case RawEvent::Move:
            // Followed even with no finger held, so a hovering mouse still moves the pointer.
            if (e.id == kPrimary) pointerPosition_ = e.px;
            if (f && f->set) f->screenPosition = e.px;
            return true;
        case RawEvent::Up:
            if (!f || !f->set) return true;
            if (f->down) return false;  // pressed this frame: the release waits
            f->set = false;
            f->up = true;
            return true;
    }
    return true;
}

void Input::Apply(float unscaledDeltaTime) {
    ReleaseUpFingers();
    for (Finger* f : active_) {
        f->lastScreenPosition = f->screenPosition;
        f->down = false;
        f->age += unscaledDeltaTime;
    }
    // What waits goes back to the queue, ahead of anything the platform adds later.
    applying_.swap(pending_);
    deferredIds_.clear();
    for (const RawEvent& e : applying_) {
        // Once one event of an id waits, its later ones must wait too, or they would overtake it.
        bool waiting = std::find(deferredIds_.begin(), deferredIds_.end(), e.id) != deferredIds_.end();
        if (!waiting && ApplyEvent(e)) continue;
        pending_.push_back(e);
        if (!waiting) deferredIds_.push_back(e.id);
    }
    // Left empty, with its capacity, for the next swap with pending_.
    applying_.clear();
    for (size_t i = 0; i < active_.size(); ++i)
        if (active_[i]->down) fingerDown_.Call(*active_[i]);
}

}  // namespace engine
