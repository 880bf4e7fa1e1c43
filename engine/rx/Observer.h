#pragma once
// The receiving end of a stream: a value callback and an optional
// completion callback.
#include <functional>
#include <type_traits>
#include <utility>

namespace engine::rx {

template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void()> onCompleted;

    void Next(const T& value) const {
        if (onNext) onNext(value);
    }
    void Completed() const {
        if (onCompleted) onCompleted();
    }
};

namespace detail {

// A value callback from a callable taking the value, or taking nothing.
template <class T, class F>
std::function<void(const T&)> ToOnNext(F&& fn) {
    if constexpr (std::is_invocable_v<std::decay_t<F>&, const T&>) {
        return std::function<void(const T&)>(std::forward<F>(fn));
    } else {
        static_assert(std::is_invocable_v<std::decay_t<F>&>, "onNext must take the value or nothing");
        return [f = std::forward<F>(fn)](const T&) mutable { f(); };
    }
}

template <class T, class F>
concept OnNextFor = std::is_invocable_v < std::decay_t<F>
&, const T& > || std::is_invocable_v<std::decay_t<F>&>;

}  // namespace detail

}  // namespace engine::rx
