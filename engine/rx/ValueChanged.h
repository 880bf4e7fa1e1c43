#pragma once
// ObserveEveryValueChanged(getter): emits the getter's value at once when
// subscribed, then polls it every frame in Phase::Update and emits whenever
// it differs (operator==) from the last value emitted. Use with cheap values:
// the getter runs every frame.
#include <memory>
#include <type_traits>

#include "engine/rx/FrameStreams.h"
#include "engine/rx/Observable.h"

namespace engine::rx {

Observable<long> EveryUpdate();  // FrameStreams.h (it may be mid-include here)

template <class F>
auto ObserveEveryValueChanged(F getter) -> Observable<std::decay_t<std::invoke_result_t<F&>>> {
    using V = std::decay_t<std::invoke_result_t<F&>>;
    return Observable<V>([getter](Observer<V> down) -> Subscription {
        struct State {
            State(Observer<V> d, F g, V v) : down(std::move(d)), get(std::move(g)), last(std::move(v)) {}
            Observer<V> down;
            F get;
            V last;
            bool stopped = false;
            Subscription tick;
            ~State() { Stop(); }  // dropped by its sources: end what it subscribed to
            void Stop() {
                stopped = true;
                tick.Dispose();
            }
        };
        F get = getter;
        V first = get();
        auto st = std::make_shared<State>(std::move(down), std::move(get), std::move(first));
        st->down.Next(st->last);
        st->tick = EveryUpdate().SubscribeObserver(Observer<long>{[st](long) {
                                                                      if (st->stopped) return;
                                                                      V v = st->get();
                                                                      if (v == st->last) return;
                                                                      auto keep = st;
                                                                      keep->last = std::move(v);
                                                                      keep->down.Next(keep->last);
                                                                  },
                                                                  {}});
        return detail::DisposeState(st);
    });
}

}  // namespace engine::rx
