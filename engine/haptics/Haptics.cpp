/*
 * Sends a haptic request to the current runtime's backend, or drops it when that runtime's switch
 * is off.
 */
#include "engine/haptics/Haptics.h"

#include "engine/runtime/Runtime.h"

namespace engine {

Haptics& Haptics::Current() { return Runtime::Get<Haptics>(); }

void Haptics::Play(HapticKind kind, bool allowVibrationFallback) {
    Haptics& h = Current();
    if (h.enabled_) h.backend().Play(kind, allowVibrationFallback);
}

}  // namespace engine
