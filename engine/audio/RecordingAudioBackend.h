#pragma once
// A backend that keeps every call in order, so tests can assert on what was
// played: which clip, by which object, one-shot or not, at what pitch, muted or not.
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioRecord {
    enum class Kind { Play, OneShot, Stop };
    Kind kind = Kind::Play;
    AudioVoice voice = 0;
    std::string clip;  // empty for Stop
    std::string source;
    float volume = 1;
    float pitch = 1;
    bool muted = false;
    bool loop = false;
};

class RecordingAudioBackend final : public AudioBackend {
public:
    void Play(const AudioPlayback& playback) override { Record(AudioRecord::Kind::Play, playback); }
    void PlayOneShot(const AudioPlayback& playback) override { Record(AudioRecord::Kind::OneShot, playback); }
    void Stop(AudioVoice voice, std::string_view source) override;

    const std::vector<AudioRecord>& records() const { return records_; }
    // The clip names played (Play and OneShot), in order.
    std::vector<std::string> Clips() const;
    void Clear() { records_.clear(); }

private:
    void Record(AudioRecord::Kind kind, const AudioPlayback& playback);
    std::vector<AudioRecord> records_;
};

}  // namespace engine
