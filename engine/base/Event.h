#pragma once
// A list of callbacks wired by content or by a scene builder: buttons' clicks,
// the end of a tween animation, raisers. Invoking runs every callback in the
// order added, under ListenerList's rule for changes made during a call.
#include "engine/base/ListenerList.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Fn = typename ListenerList<Args...>::Callback;
    // An empty callback is not added and gets id 0.
    ListenerId AddListener(Fn fn) { return listeners_.Add(std::move(fn)); }
    // Returns whether `id` was listening.
    bool RemoveListener(ListenerId id) { return listeners_.Remove(id); }
    int listenerCount() const { return static_cast<int>(listeners_.Count()); }
    void Invoke(Args... args) { listeners_.Call(args...); }

private:
    ListenerList<Args...> listeners_;
};

}  // namespace engine
