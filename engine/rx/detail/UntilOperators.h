#pragma once
// TakeUntil, SkipUntil and the component-bound TakeUntilDisable/Destroy, all
// one operator: a trigger, attached before the source, either ends the stream
// (take) or opens it (skip). Included by Observable.h; not for direct use.
#include "engine/rx/Observable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::rx {
namespace detail {

enum class UntilMode { Take, Skip };

// `attach(signal)` wires the trigger and returns what ends it; it may call
// `signal` at once (a trigger that has already fired).
template <class T, class Attach>
Observable<T> Until(const Observable<T>& src, UntilMode mode, Attach attach) {
    return Observable<T>([src, mode, attach](Observer<T> down) -> Subscription {
        struct State {
            Observer<T> down;
            UntilMode mode = UntilMode::Take;
            bool fired = false;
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
                auto keep = s;
                keep->Stop();
                keep->down.Completed();
            }
            static void Signal(const std::shared_ptr<State>& s) {
                if (s->mode == UntilMode::Take) {
                    s->fired = true;
                    Finish(s);
                    return;
                }
                if (s->fired) return;
                s->fired = true;
                s->until.Dispose();
            }
        };
        auto st = std::make_shared<State>();
        st->down = std::move(down);
        st->mode = mode;
        Subscription until = attach(std::function<void()>([st] { State::Signal(st); }));
        if (st->fired) until.Dispose();
        else st->until = std::move(until);
        if (st->stopped) return {};
        Subscription up = src.SubscribeObserver(Observer<T>{[st](const T& v) {
                                                                bool open = st->mode == UntilMode::Take || st->fired;
                                                                if (open && !st->stopped) st->down.Next(v);
                                                            },
                                                            [st] { State::Finish(st); }});
        if (st->stopped) up.Dispose();
        else st->up = std::move(up);
        return DisposeState(st);
    });
}

template <class S>
auto AttachStream(const S& other) {
    return [trigger = ToObservable(other)](std::function<void()> signal) {
        using U = typename decltype(trigger)::value_type;
        return trigger.SubscribeObserver(Observer<U>{[signal = std::move(signal)](const U&) { signal(); }, {}});
    };
}

// The component's next disable (which a destroy implies) or its destroy.
// Ending the trigger removes the listener, so neither side keeps anything of
// the other; a component already gone fires at once.
inline auto AttachLifetime(Component& component, bool onDestroy) {
    return [host = Ref<Component>(&component), onDestroy](std::function<void()> signal) -> Subscription {
        Component* c = host.Get();
        if (!c) {
            signal();
            return {};
        }
        Component::ListenerId id =
            onDestroy ? c->AddDestroyListener(std::move(signal)) : c->AddDisableListener(std::move(signal));
        return Subscription([host, id] {
            if (Component* h = host.Get()) h->RemoveListener(id);
        });
    };
}

}  // namespace detail

template <class T>
template <class S>
Observable<T> Observable<T>::TakeUntil(const S& other) const {
    return detail::Until(*this, detail::UntilMode::Take, detail::AttachStream(other));
}

template <class T>
template <class S>
Observable<T> Observable<T>::SkipUntil(const S& other) const {
    return detail::Until(*this, detail::UntilMode::Skip, detail::AttachStream(other));
}

template <class T>
Observable<T> Observable<T>::TakeUntilDisable(Component& component) const {
    return detail::Until(*this, detail::UntilMode::Take, detail::AttachLifetime(component, false));
}

template <class T>
Observable<T> Observable<T>::TakeUntilDestroy(Component& component) const {
    return detail::Until(*this, detail::UntilMode::Take, detail::AttachLifetime(component, true));
}

}  // namespace engine::rx
