#pragma once
// Level designers' building blocks: small components that turn engine happenings
// (lifecycle steps, contacts, scene loads, clicks) and channel raises into calls
// of a wired callback list. No game code calls them; scene builders wire them.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace stackshot::framework {

// The common base of the raisers that are driven by a happening of the engine.
class EventRaiser : public engine::Component {};

// Raised by whoever holds it: `Raise()` invokes the wired list.
class GameEventRaiser : public EventRaiser {
public:
    engine::Event<> onHappened;
    void Raise() { onHappened.Invoke(); }
};

}  // namespace stackshot::framework
