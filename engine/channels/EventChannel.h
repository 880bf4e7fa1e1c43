#pragma once
// Event channels as assets: content names a channel, and whoever holds it can raise
// the event or listen to it without knowing each other.
#include <cstddef>
#include <utility>

#include "engine/assets/Asset.h"
#include "engine/base/ListenerList.h"

namespace engine {

template <class... Args>
class EventChannel : public Asset {
public:
    using Callback = typename ListenerList<Args...>::Callback;

    ListenerId AddListener(Callback callback) { return listeners_.Add(std::move(callback)); }
    bool RemoveListener(ListenerId id) { return listeners_.Remove(id); }
    std::size_t ListenerCount() const { return listeners_.Count(); }
    // Calls every listener now, in the order they were added.
    void Raise(Args... args) { listeners_.Call(args...); }

private:
    ListenerList<Args...> listeners_;
};

class VoidEventChannel final : public EventChannel<> {};
class IntEventChannel final : public EventChannel<int> {};
class FloatEventChannel final : public EventChannel<float> {};

}  // namespace engine
