#include "game/behaviours/StartAfter.h"

#include "engine/rx/Rx.h"

namespace stackshot {

void StartAfter::Start() {
    // Bound to the component's life only: the callbacks belong to it.
    engine::rx::Timer(delay).Subscribe([this](long) { callbacks.Invoke(); }).AddTo(*this);
}

}  // namespace stackshot
