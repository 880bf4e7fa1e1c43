/*
 * Cuts a stream off, or holds it back, until a second stream emits or a component is disabled or
 * destroyed. Subscribing builds a shared State and hooks it to that event first and to the source
 * second, so an event that fires at once is seen before any source value. The callbacks held by
 * both sides own the State. The returned subscription refers to it weakly and calls Stop(), which
 * detaches both sides without completing downstream.
 */
#pragma once
// TakeUntil, SkipUntil and the component-bound TakeUntilDisable/Destroy.
// Included by Observable.h; not for direct use.
#include "engine/rx/Observable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::rx {

// With trigger and source on one subject, the trigger's listener is the older one, so the first
// value completes the stream and is not passed on. Completion of the trigger alone is ignored.
template <class T>
template <class S>
Observable<T> Observable<T>::TakeUntil(const S& other) const {
    auto trigger = detail::ToObservable(other);
    using U = typename decltype(trigger)::value_type;
    return Observable<T>([src = *this, trigger](Observer<T> down) -> Subscription {
        struct State {
            Observer<T> down;
            bool stopped = false;
            Subscription up, until;
            ~State() { Stop(); }  // dropped by its sources: end what it subscribed to
            void Stop() {
                stopped = true;
                up.Dispose();
                until.Dispose();
            }
            static void Finish(const std::shared_ptr<State>& s) {
                if (s->stopped) return;
                // The reference points into a callback that Stop() may destroy; this copy keeps
                // the State alive until Completed() returns.
                auto keep = s;
                keep->Stop();
                keep->down.Completed();
            }
        };
        auto st = std::make_shared<State>();
        st->down = std::move(down);
        Subscription until = trigger.SubscribeObserver(Observer<U>{[st](const U&) { State::Finish(st); }, {}});
        // A trigger that emits while being subscribed runs Finish() before st->until is set, so
        // Stop() cannot reach this handle and it is disposed here. The source is then never
        // subscribed.
        if (st->stopped) {
            until.Dispose();
            return {};
        }
        st->until = std::move(until);
        Subscription up = src.SubscribeObserver(Observer<T>{
            [st](const T& v) {
                if (!st->stopped) st->down.Next(v);
            },
            [st] { State::Finish(st); }});
        if (st->stopped) up.Dispose();
        else st->up = std::move(up);
        return detail::DisposeState(st);
    });
}

// Early values are dropped, not buffered: for 1, 2, trigger, 3 only 3 passes. A source that
// completes before the trigger emits still completes downstream.
template <class T>
template <class S>
Observable<T> Observable<T>::SkipUntil(const S& other) const {
    auto trigger = detail::ToObservable(other);
    using U = typename decltype(trigger)::value_type;
    return Observable<T>([src = *this, trigger](Observer<T> down) -> Subscription {
        struct State {
            Observer<T> down;
            bool open = false;
            bool stopped = false;
            Subscription up, until;
            ~State() { Stop(); }  // dropped by its sources: end what it subscribed to
            void Stop() {
                stopped = true;
                up.Dispose();
                until.Dispose();
            }
        };
        auto st = std::make_shared<State>();
        st->down = std::move(down);
        Subscription until = trigger.SubscribeObserver(Observer<U>{[st](const U&) {
                                                                       if (st->open) return;
                                                                       st->open = true;
                                                                       // Opening is permanent, so the trigger is no longer
                                                                       // needed. If it emits during its own subscription,
                                                                       // st->until is still empty and the local handle is
                                                                       // disposed after the call instead.
                                                                       st->until.Dispose();
                                                                   },
                                                                   {}});
        if (st->open) until.Dispose();
        else st->until = std::move(until);
        Subscription up = src.SubscribeObserver(Observer<T>{
            [st](const T& v) {
                if (st->open && !st->stopped) st->down.Next(v);
            },
            [st] {
                if (st->stopped) return;
                auto keep = st;
                keep->Stop();
                keep->down.Completed();
            }});
        if (st->stopped) up.Dispose();
        else st->up = std::move(up);
        return detail::DisposeState(st);
    });
}

namespace detail {

// Completes the stream at the component's next disable (which a destroy
// implies) or at its destroy. Ending the subscription first removes the
// listener, so neither side keeps anything of the other.
template <class T>
Observable<T> TakeUntilLifetime(const Observable<T>& src, Component& component, bool onDestroy) {
    return Observable<T>([src, host = Ref<Component>(&component), onDestroy](Observer<T> down) -> Subscription {
        Component* c = host.Get();
        // The component can be gone by the time someone subscribes; the stream then completes
        // without touching the source.
        if (!c) {
            down.Completed();
            return {};
        }
        struct State {
            Observer<T> down;
            Ref<Component> host;
            Component::ListenerId listener = 0;
            bool stopped = false;
            Subscription up;
            ~State() { Stop(); }  // dropped by its sources: end what it subscribed to
            void Stop() {
                stopped = true;
                up.Dispose();
                if (Component* h = host.Get()) h->RemoveListener(listener);
            }
            static void Finish(const std::shared_ptr<State>& s) {
                if (s->stopped) return;
                auto keep = s;
                keep->Stop();
                keep->down.Completed();
            }
        };
        auto st = std::make_shared<State>();
        st->down = std::move(down);
        st->host = host;
        auto onEnd = [st] { State::Finish(st); };
        // Registered before the source is subscribed: a source that completes at once runs
        // Finish(), and Stop() needs this id to remove the listener.
        st->listener = onDestroy ? c->AddDestroyListener(onEnd) : c->AddDisableListener(onEnd);
        Subscription up = src.SubscribeObserver(Observer<T>{
            [st](const T& v) {
                if (!st->stopped) st->down.Next(v);
            },
            [st] { State::Finish(st); }});
        if (st->stopped) up.Dispose();
        else st->up = std::move(up);
        return DisposeState(st);
    });
}

}  // namespace detail

// Enabling the component again does not resume the stream, since stopped stays set; that takes a
// new subscription.
template <class T>
Observable<T> Observable<T>::TakeUntilDisable(Component& component) const {
    return detail::TakeUntilLifetime(*this, component, false);
}

template <class T>
Observable<T> Observable<T>::TakeUntilDestroy(Component& component) const {
    return detail::TakeUntilLifetime(*this, component, true);
}

}  // namespace engine::rx
