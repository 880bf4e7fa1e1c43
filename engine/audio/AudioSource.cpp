/*
 * Sends clips to the current device's backend and works out by itself when they end. Play and
 * PlayOneShot pass CanPlay, describe the playback, then store an end time on the unscaled clock;
 * isPlaying compares those times with now and does not ask the backend.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/runtime/Runtime.h"
#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
double Now() { return Runtime::Current().clock().unscaledTime; }
}  // namespace

bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning(std::string("AudioSource on '") + gameObject().name() + "': cannot " + what +
                 " while it is not active and enabled");
    return false;
}

double AudioSource::EndOf(const AudioClip& c) const {
    // Avoids dividing by zero; otherwise the sign of pitch is ignored, so a 0.2 s clip at pitch -2
    // ends after 0.1 s.
    if (pitch == 0) return Mathf::Infinity;
    return Now() + c.length / std::fabs(pitch);
}

AudioPlayback AudioSource::Describe(const AudioClip& c, float volumeScale, bool looping) {
    // The voice number is taken on first playback and kept, so Stop can name it later.
    if (voice_ == 0) voice_ = AudioDevice::Current().NewVoice();
    AudioPlayback p;
    p.voice = voice_;
    p.clip = c.name;
    p.source = gameObject().name();
    p.volume = Mathf::Clamp01(volume) * std::max(volumeScale, 0.0f);
    p.pitch = pitch;
    p.muted = mute;
    p.loop = looping;
    return p;
}

void AudioSource::Play() {
    if (!clip || !CanPlay("play")) return;
    AudioDevice::Current().backend().Play(Describe(*clip, 1, loop));
    looping_ = loop;
    clipEnd_ = EndOf(*clip);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!CanPlay("play a one-shot")) return;
    AudioDevice::Current().backend().PlayOneShot(Describe(oneShot, volumeScale, false));
    // A short one-shot must not hide a longer one still running: ends at 5.0 and 4.2 keep 5.0.
    oneShotEnd_ = std::max(oneShotEnd_, EndOf(oneShot));
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Error("AudioSource on '" + gameObject().name() + "': PlayOneShot without a clip");
        return;
    }
    PlayOneShot(*oneShot, volumeScale);
}

void AudioSource::Stop() {
    // Once the clip and one-shots have run out, the backend gets no Stop call.
    if (!isPlaying()) return;
    looping_ = false;
    clipEnd_ = oneShotEnd_ = kNever;
    AudioDevice::Current().backend().Stop(voice_, gameObject().name());
}

bool AudioSource::isPlaying() const {
    if (looping_) return true;
    const double now = Now();
    return now < clipEnd_ || now < oneShotEnd_;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
