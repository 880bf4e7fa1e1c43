#include "game/wiring/CountedChannelRaiser.h"

namespace stackshot::framework {

void CountedChannelRaiser::OnEnable() {
    if (gameEvent && !listening_) listening_ = gameEvent->AddListener([this] { Raised(); });
}

void CountedChannelRaiser::OnDisable() { StopListening(); }

void CountedChannelRaiser::StopListening() {
    if (gameEvent && listening_) gameEvent->RemoveListener(listening_);
    listening_ = 0;
}

void CountedChannelRaiser::Raised() {
    // The count rests at 0 once reached, so that endless raises cannot wrap it.
    if (eventRepeatCount > 0) --eventRepeatCount;
    if (eventRepeatCount > 0) return;
    Act();
}

}  // namespace stackshot::framework
