#pragma once
// The shared part of the raisers that act on a plain event channel: they listen
// while enabled and count raises down, acting on the `eventRepeatCount`-th raise
// after they started listening and on every raise after it (at once when the
// count starts at 1 or less). With `raiseOnce` they act a single time.
#include "engine/channels/EventChannel.h"
#include "engine/scene/Component.h"

namespace stackshot::framework {

class CountedChannelRaiser : public engine::Component {
public:
    bool raiseOnce = false;
    engine::VoidEventChannel* gameEvent = nullptr;
    int eventRepeatCount = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Act() = 0;
    void StopListening();

private:
    void Raised();
    engine::ListenerId listening_ = 0;
};

}  // namespace stackshot::framework
