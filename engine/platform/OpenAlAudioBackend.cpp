/*
 * Plays sounds by pairing each VoiceTable slot with the OpenAL source of the same index. Play and
 * PlayOneShot ask the table for a slot, which Start then loads with the clip's buffer and sets
 * going; Stop gives a voice's slots back. Buffers are made once per clip name and shared by the
 * sources. The factory at the end opens the device and makes its context current before building
 * the backend, because the constructor already issues OpenAL calls.
 */
#include "engine/platform/OpenAlAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/platform/ClipSynth.h"
#include "engine/platform/VoiceTable.h"

namespace engine::platform {
namespace {

constexpr int kSampleRate = 44100;
// Sizes both sources_ and the voice table, so a slot number from the table is always a valid index
// here.
constexpr int kSlots = 24;
constexpr float kMinPitch = 0.05f, kMaxPitch = 3.0f;

class OpenAlAudioBackend final : public AudioBackend {
public:
    OpenAlAudioBackend(ALCdevice* device, ALCcontext* context, std::span<const std::string> names)
        : device_(device), context_(context), voices_(kSlots) {
        alGenSources(kSlots, sources_);
        for (const std::string& name : names) Clip(name);
    }
    // Sources go before buffers, since OpenAL refuses to delete a buffer still attached to a
    // source. Both need the current context, so that is released afterwards, and the device last.
    ~OpenAlAudioBackend() override {
        alSourceStopv(kSlots, sources_);
        alDeleteSources(kSlots, sources_);
        for (const Buffer& b : buffers_) alDeleteBuffers(1, &b.id);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    void Play(const AudioPlayback& p) override {
        Start(voices_.ForPlay(p.voice, [this](int s) { return IsSounding(s); }), p, p.loop);
    }
    void PlayOneShot(const AudioPlayback& p) override {
        Start(voices_.ForOneShot(p.voice, [this](int s) { return IsSounding(s); }), p, false);
    }
    // Stops the voice's own clip and its one-shots alike, whatever clip name is passed.
    void Stop(AudioVoice voice, std::string_view) override {
        voices_.Release(voice, [this](int slot) { alSourceStop(sources_[slot]); });
    }

private:
    struct Buffer {
        std::string name;
        ALuint id;
    };

    bool IsSounding(int slot) const {
        // Stays AL_STOPPED if the query fails, so the slot then counts as free.
        ALint state = AL_STOPPED;
        alGetSourcei(sources_[slot], AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    ALuint Clip(std::string_view name) {
        for (const Buffer& b : buffers_)
            if (b.name == name) return b.id;
        const std::vector<int16_t> pcm = SynthesizeClip(name, kSampleRate);
        ALuint id = 0;
        alGenBuffers(1, &id);
        // The size is in bytes, so 44100 samples pass 88200. OpenAL copies the data, so pcm may go
        // out of scope.
        alBufferData(id, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), kSampleRate);
        buffers_.push_back({std::string(name), id});
        return id;
    }

    void Start(int slot, const AudioPlayback& p, bool loop) {
        const ALuint source = sources_[slot];
        // A playing source does not accept another buffer, so a reused slot has to stop first.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(Clip(p.clip)));
        alSourcef(source, AL_GAIN, p.muted ? 0.0f : std::clamp(p.volume, 0.0f, 1.0f));
        // Pitch must stay positive: 0 or -1 becomes 0.05, and 5 becomes 3.
        alSourcef(source, AL_PITCH, std::clamp(p.pitch, kMinPitch, kMaxPitch));
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcePlay(source);
    }

    ALCdevice* device_;
    ALCcontext* context_;
    ALuint sources_[kSlots] = {};
    VoiceTable voices_;
    std::vector<Buffer> buffers_;
};

// Opens the default output device. The sound libraries below OpenAL report each
// backend they fail to open on stderr; on a machine without sound that is only
// noise, so their output is dropped while probing.
ALCdevice* OpenDefaultDevice() {
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    // Redirects only when the old stderr was saved, as it could not be restored otherwise.
    if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (saved >= 0) {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    if (null >= 0) close(null);
    return device;
}

}  // namespace

std::unique_ptr<AudioBackend> CreateOpenAlAudioBackend(std::span<const std::string> clipNames) {
    ALCdevice* device = OpenDefaultDevice();
    if (!device) {
        std::fputs("stackshot: no sound device; playing silently\n", stderr);
        return std::make_unique<NullAudioBackend>();
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        std::fputs("stackshot: the sound device does not start; playing silently\n", stderr);
        return std::make_unique<NullAudioBackend>();
    }
    return std::make_unique<OpenAlAudioBackend>(device, context, clipNames);
}

}  // namespace engine::platform
