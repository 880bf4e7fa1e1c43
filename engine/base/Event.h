#pragma once
// A list of callbacks wired by content or by a scene builder (an editor-style
// event): buttons' clicks, the end of a tween animation, raisers. Invoking
// runs every callback in the order added; a callback may add more safely.
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;
    void AddListener(Fn fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    void Invoke(Args... args) const {
        // By index and on a copy: a listener may add listeners or clear the list.
        auto copy = listeners_;
        for (auto& fn : copy)
            if (fn) fn(args...);
    }

private:
    std::vector<Fn> listeners_;
};

}  // namespace engine
