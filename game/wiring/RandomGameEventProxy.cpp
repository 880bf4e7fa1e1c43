#include "game/wiring/RandomGameEventProxy.h"

#include "engine/rx/Timers.h"
#include "engine/scene/GameObject.h"
#include "game/wiring/FrameworkRandom.h"

namespace stackshot::framework {

void RandomGameEventProxy::Act() {
    const bool last = raiseOnce;
    if (last) StopListening();
    // Bound to this component's life: a call cannot outlive the callbacks it runs.
    engine::rx::Timer(delay)
        .Subscribe([this, last] {
            CallOneAtRandom();
            if (last) engine::GameObject::Destroy(gameObject());
        })
        .AddTo(*this);
}

void RandomGameEventProxy::CallOneAtRandom() {
    const int n = static_cast<int>(onGameEventTriggered.size());
    if (n == 0) return;
    // Copied: the callback may change the list.
    auto chosen = onGameEventTriggered[RandomIndex(n)];
    if (chosen) chosen();
}

}  // namespace stackshot::framework
