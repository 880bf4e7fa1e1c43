#pragma once
// Streams driven by the frame loop of the current runtime (resolved when
// subscribed). Each emits once per phase run; a subscription made during
// that phase's emission first hears the next one.
#include "engine/rx/Observable.h"

namespace engine::rx {

// Every frame, after the components' Update; the value is the frame count.
Observable<long> EveryUpdate();
// Every fixed step; the value counts the fixed steps since the runtime began.
Observable<long> EveryFixedUpdate();
// Every frame, after the components' LateUpdate; the frame count.
Observable<long> EveryLateUpdate();
// Every frame, at its very end (after rendering); the frame count.
Observable<long> EveryEndOfFrame();

}  // namespace engine::rx
