#include "engine/audio/AudioDevice.h"

#include "engine/runtime/Runtime.h"

namespace engine {

AudioDevice::AudioDevice() : backend_(std::make_unique<NullAudioBackend>()) {}

AudioDevice& AudioDevice::Current() { return Runtime::Get<AudioDevice>(); }

void AudioDevice::SetBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

}  // namespace engine
