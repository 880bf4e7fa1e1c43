#include "engine/haptics/Haptics.h"

#include "engine/runtime/Runtime.h"

namespace engine {

Haptics::Haptics() : backend_(std::make_unique<NullHapticBackend>()) {}

Haptics& Haptics::Current() { return Runtime::Get<Haptics>(); }

void Haptics::Play(HapticKind kind, bool allowVibrationFallback) {
    Haptics& h = Current();
    if (h.enabled_) h.backend_->Play(kind, allowVibrationFallback);
}

void Haptics::SetBackend(std::unique_ptr<HapticBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullHapticBackend>();
}

}  // namespace engine
