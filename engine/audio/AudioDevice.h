#pragma once
// The audio output of one runtime: the backend every AudioSource of that runtime
// plays through. It starts with NullAudioBackend; the platform (or a test) swaps
// in another.
#include <memory>
#include <utility>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioDevice {
public:
    AudioDevice();
    static AudioDevice& Current();  // the current runtime's device

    AudioBackend& backend() const { return *backend_; }
    // nullptr restores the null backend.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    // Installs a new T and returns it (tests: Use<RecordingAudioBackend>()).
    template <class T, class... Args>
    T& Use(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        SetBackend(std::move(owned));
        return ref;
    }

    AudioVoice NewVoice() { return nextVoice_++; }

private:
    std::unique_ptr<AudioBackend> backend_;
    AudioVoice nextVoice_ = 1;
};

}  // namespace engine
