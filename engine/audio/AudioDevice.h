#pragma once
// The audio output of one runtime: the backend every AudioSource of that runtime
// plays through. It starts with NullAudioBackend; the platform (or a test) swaps
// in another (backend(), SetBackend() and Use<T>() come from BackendSlot).
#include "engine/audio/AudioBackend.h"
#include "engine/base/BackendSlot.h"

namespace engine {

class AudioDevice : public BackendSlot<AudioBackend, NullAudioBackend> {
public:
    static AudioDevice& Current();  // the current runtime's device

    AudioVoice NewVoice() { return nextVoice_++; }

private:
    AudioVoice nextVoice_ = 1;
};

}  // namespace engine
