#pragma once
// A value shared through an asset, telling its listeners when it changes.
//
// The content gives its initial value; Reset() returns to it, so that a value
// changed during one run does not leak into the next.
#include <cstddef>
#include <utility>

#include "engine/assets/Asset.h"
#include "engine/base/ListenerList.h"

namespace engine {

template <class T>
class Variable : public Asset {
public:
    using Callback = typename ListenerList<T>::Callback;

    const T& Value() const { return value_; }
    // Calls the listeners with the new value, only if it differs from the old one.
    void SetValue(T value) {
        if (value == value_) return;
        value_ = std::move(value);
        changed_.Call(value_);
    }

    const T& InitialValue() const { return initial_; }
    // Sets both the initial and the current value, without calling the listeners.
    void SetInitialValue(T value) {
        initial_ = value;
        value_ = std::move(value);
    }
    void Reset() { SetValue(initial_); }

    ListenerId AddListener(Callback callback) { return changed_.Add(std::move(callback)); }
    bool RemoveListener(ListenerId id) { return changed_.Remove(id); }
    std::size_t ListenerCount() const { return changed_.Count(); }

private:
    T initial_{};
    T value_{};
    ListenerList<T> changed_;
};

class IntVariable final : public Variable<int> {};
class FloatVariable final : public Variable<float> {};

}  // namespace engine
