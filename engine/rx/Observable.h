#pragma once
// A composable stream: a recipe that, when subscribed, wires an observer to a
// source (a subject, a frame stream, a timer) through the chain of operators.
// Each Subscribe makes an independent subscription. A subscription ends when
// it is disposed or when its stream completes; completing releases it.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/rx/Observer.h"
#include "engine/rx/Subscription.h"

namespace engine {
class Component;
}

namespace engine::rx {

template <class T>
class Observable {
public:
    using value_type = T;
    using SubscribeFn = std::function<Subscription(Observer<T>)>;

    Observable() = default;  // never emits, never completes
    explicit Observable(SubscribeFn subscribe) : subscribe_(std::move(subscribe)) {}

    template <class F>
    requires detail::OnNextFor<T, F> Subscription Subscribe(F&& onNext, std::function<void()> onCompleted = {})
    const;
    // Without the completion bookkeeping; for operators and sources.
    Subscription SubscribeObserver(Observer<T> observer) const {
        return subscribe_ ? subscribe_(std::move(observer)) : Subscription{};
    }

    template <class P>
    Observable<T> Where(P predicate) const;
    template <class F>
    Observable<std::decay_t<std::invoke_result_t<F&, const T&>>> Select(F selector) const;
    // The first `count` values, then completes.
    Observable<T> Take(int count) const;
    Observable<T> First() const { return Take(1); }
    // Completes when `other` (an observable or a subject) first emits.
    template <class S>
    Observable<T> TakeUntil(const S& other) const;
    // Drops values until `other` (an observable or a subject) first emits.
    template <class S>
    Observable<T> SkipUntil(const S& other) const;
    // Complete when `component` is next disabled (or destroyed) / destroyed.
    Observable<T> TakeUntilDisable(Component& component) const;
    Observable<T> TakeUntilDestroy(Component& component) const;

private:
    SubscribeFn subscribe_;
};

namespace detail {

template <class S>
auto ToObservable(const S& source) {
    if constexpr (requires { source.AsObservable(); }) return source.AsObservable();
    else return source;
}

// Ends a subscription made of shared operator state; the state is held
// weakly so that a cleanup never keeps a stream alive.
template <class State>
Subscription DisposeState(const std::shared_ptr<State>& state) {
    return Subscription([w = std::weak_ptr<State>(state)] {
        if (auto s = w.lock()) s->Stop();
    });
}

}  // namespace detail

template <class T>
template <class F>
requires detail::OnNextFor<T, F> Subscription Observable<T>::Subscribe(F&& onNext, std::function<void()> onCompleted)
const {
    auto node = std::make_shared<detail::DisposeNode>();
    Observer<T> observer{detail::ToOnNext<T>(std::forward<F>(onNext)),
                         [done = std::move(onCompleted), w = std::weak_ptr<detail::DisposeNode>(node)] {
                             auto n = w.lock();
                             if (n && n->disposed()) return;  // disposed by the caller meanwhile
                             if (done) done();
                             if (n) n->Dispose();  // completion releases the subscription
                         }};
    Subscription inner = SubscribeObserver(std::move(observer));
    node->Chain([in = detail::SubscriptionAccess::Node(inner)] {
        if (in) in->Dispose();
    });
    return detail::SubscriptionAccess::Make(std::move(node));
}

template <class T>
template <class P>
Observable<T> Observable<T>::Where(P predicate) const {
    return Observable<T>([src = *this, predicate = std::move(predicate)](Observer<T> down) {
        return src.SubscribeObserver(Observer<T>{[predicate, next = std::move(down.onNext)](const T& v) mutable {
                                                     if (predicate(v)) next(v);
                                                 },
                                                 std::move(down.onCompleted)});
    });
}

template <class T>
template <class F>
Observable<std::decay_t<std::invoke_result_t<F&, const T&>>> Observable<T>::Select(F selector) const {
    using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
    return Observable<U>([src = *this, selector = std::move(selector)](Observer<U> down) {
        return src.SubscribeObserver(
            Observer<T>{[selector, next = std::move(down.onNext)](const T& v) mutable { next(selector(v)); },
                        std::move(down.onCompleted)});
    });
}

template <class T>
Observable<T> Observable<T>::Take(int count) const {
    return Observable<T>([src = *this, count](Observer<T> down) -> Subscription {
        if (count <= 0) {
            down.Completed();
            return {};
        }
        struct State {
            Observer<T> down;
            int left = 0;
            bool stopped = false;
            Subscription up;
            ~State() { Stop(); }  // dropped by its sources: end what it subscribed to
            void Stop() {
                stopped = true;
                up.Dispose();
            }
        };
        auto st = std::make_shared<State>();
        st->down = std::move(down);
        st->left = count;
        Subscription up = src.SubscribeObserver(Observer<T>{[st](const T& v) {
                                                                if (st->stopped) return;
                                                                auto keep = st;  // the upstream may drop this callback below
                                                                bool last = --keep->left == 0;
                                                                if (last) keep->stopped = true;
                                                                keep->down.Next(v);
                                                                if (!last) return;
                                                                keep->up.Dispose();
                                                                keep->down.Completed();
                                                            },
                                                            [st] {
                                                                if (st->stopped) return;
                                                                auto keep = st;
                                                                keep->stopped = true;
                                                                keep->down.Completed();
                                                            }});
        // The source may have emitted enough while subscribing.
        if (st->stopped) up.Dispose();
        else st->up = std::move(up);
        return detail::DisposeState(st);
    });
}

}  // namespace engine::rx

#include "engine/rx/detail/UntilOperators.h"
// The sources most chains start from.
#include "engine/rx/FrameStreams.h"
#include "engine/rx/Timers.h"
#include "engine/rx/ValueChanged.h"
