#pragma once
// Where audio sources send what they play. The game never talks to a sound card:
// the headless build uses NullAudioBackend (or RecordingAudioBackend in tests),
// the window build a backend that mixes synthesised clips.
#include <cstdint>
#include <string_view>

namespace engine {

// One playing source, so that Stop can name what it stops (0: none yet).
using AudioVoice = uint32_t;

struct AudioPlayback {
    AudioVoice voice = 0;
    std::string_view clip;    // the clip's name
    std::string_view source;  // the name of the source's object
    float volume = 1;         // 0..1, a one-shot's volume scale included
    float pitch = 1;
    bool muted = false;  // a muted source still plays, silently
    bool loop = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // The source's own clip, replacing what its voice played before.
    virtual void Play(const AudioPlayback& playback) = 0;
    // A clip layered over whatever the voice plays; never loops.
    virtual void PlayOneShot(const AudioPlayback& playback) = 0;
    // Ends everything the voice plays, one-shots included.
    virtual void Stop(AudioVoice voice, std::string_view source) = 0;
};

class NullAudioBackend final : public AudioBackend {
public:
    void Play(const AudioPlayback&) override {}
    void PlayOneShot(const AudioPlayback&) override {}
    void Stop(AudioVoice, std::string_view) override {}
};

}  // namespace engine
