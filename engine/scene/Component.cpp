#include "engine/scene/Component.h"

#include "engine/base/Guard.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace engine {

Component::~Component() {
    if (Runtime::HasCurrent() && (slots_[0] >= 0 || slots_[1] >= 0 || slots_[2] >= 0)) Runtime::Current().Delist(*this);
}

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshActive();
}

void Component::RefreshActive() {
    GameObject& go = *gameObject_;
    if (!awoken_ && go.activeInHierarchy_ && !destroyed_) {
        awoken_ = true;
        Guarded("Awake", [this] { Awake(); });
    }
    bool now = enabled_ && go.activeInHierarchy_ && !destroyed_ && awoken_;
    if (now == activeAndEnabled_) return;
    activeAndEnabled_ = now;
    Runtime& rt = Runtime::Current();
    if (now) {
        rt.Enlist(*this);
        Guarded("OnEnable", [this] { OnEnable(); });
    } else {
        rt.Delist(*this);
        Guarded("OnDisable", [this] { OnDisable(); });
        RunDisableListeners();
    }
}

Component::ListenerId Component::AddDisableListener(std::function<void()> fn) {
    listeners_.push_back({nextListener_, false, std::move(fn)});
    return nextListener_++;
}

Component::ListenerId Component::AddDestroyListener(std::function<void()> fn) {
    listeners_.push_back({nextListener_, true, std::move(fn)});
    return nextListener_++;
}

void Component::RemoveListener(ListenerId id) {
    // Erased at once unless a pass is running over the list.
    if (runningListeners_) {
        for (auto& l : listeners_)
            if (l.id == id) l.fn = nullptr;
        return;
    }
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

// Listeners run once: each is taken out of the list before it runs, so a
// listener may add or remove others safely.
void Component::RunDisableListeners() {
    runningListeners_ = true;
    // Only those present when the pass begins: one added by a listener waits for the next.
    const size_t count = listeners_.size();
    for (size_t i = 0; i < count; ++i) {
        if (listeners_[i].onDestroy || !listeners_[i].fn) continue;
        auto fn = std::move(listeners_[i].fn);
        listeners_[i].fn = nullptr;
        fn();
    }
    runningListeners_ = false;
    std::erase_if(listeners_, [](const Listener& l) { return !l.fn; });
}

void Component::RunDestroyListeners() {
    runningListeners_ = true;
    for (size_t i = 0; i < listeners_.size(); ++i) {
        if (!listeners_[i].fn) continue;
        auto fn = std::move(listeners_[i].fn);
        listeners_[i].fn = nullptr;
        fn();
    }
    runningListeners_ = false;
    listeners_.clear();
}

}  // namespace engine
