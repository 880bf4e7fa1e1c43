#pragma once
// A component that plays clips through the runtime's AudioDevice.
//
// The rules, each kept on purpose so that sound never changes game timing:
// - A muted source still plays: isPlaying is true and its clip runs out on time;
//   the backend gets the playback marked muted, so a record shows what a muted
//   game would have played, and muting never changes game timing.
// - isPlaying covers the source's own clip and its one-shots; Stop ends both.
// - Playback runs on unscaled time (a time scale of 0 does not freeze sound).
// - Disabling the source stops it; enabling it plays the clip when playOnAwake.
// - Play on a source that is not active and enabled warns and does nothing.
// Settings (volume, pitch, mute, loop) are read when a clip starts.
#include <limits>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    float volume = 1;  // 0..1
    float pitch = 1;   // playback speed; a clip lasts length / |pitch| (0: forever)
    bool mute = false;
    bool loop = false;
    bool playOnAwake = true;

    void Play();
    void Stop();
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);  // null: an error line
    bool isPlaying() const;

    AudioVoice voice() const { return voice_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanPlay(const char* what) const;
    AudioPlayback Describe(const AudioClip& c, float volumeScale, bool looping);
    double EndOf(const AudioClip& c) const;

    static constexpr double kNever = -std::numeric_limits<double>::infinity();
    AudioVoice voice_ = 0;
    bool looping_ = false;        // the own clip loops until stopped
    double clipEnd_ = kNever;     // unscaled time the own clip ends
    double oneShotEnd_ = kNever;  // unscaled time the last one-shot ends
};

}  // namespace engine
