/*
 * Ties the sound effects to two game events: a win plays the success clip, and a loaded level
 * reads the stored switch and sets the source's mute from it. The switch works by muting alone, so
 * Play requests a clip without looking at soundState.
 */
#include "game/feedback/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/prefs/Prefs.h"
#include "engine/rx/Rx.h"
#include "game/core/EventManager.h"
#include "game/core/Needed.h"

namespace stackshot {

void AudioManager::OnEnable() {
    // Once: the bus never drops a subscription before the scene goes.
    if (subscribed_) return;
    EventManager* bus = Needed<EventManager>("AudioManager", "EventManager");
    // Without a bus subscribed_ stays false, so a later enable tries again.
    if (!bus) return;
    subscribed_ = true;
    engine::Ref<AudioManager> self(this);
    // The handlers hold a Ref and look it up when they fire, so an event that comes after the
    // manager is gone does nothing.
    bus->SubscribeEvent(GameEventType::GameWon, [self] {
        if (auto* m = self.Get()) m->Play(Audio::Success);
    });
    bus->SubscribeEvent(GameEventType::LevelLoaded, [self] {
        if (auto* m = self.Get()) m->LoadSoundState();
    });
}

void AudioManager::Play(Audio audio) {
    for (const SFX& entry : sfx) {
        if (entry.Audio != audio) continue;
        if (audioSource) audioSource->PlayOneShot(entry.Clip);
        else engine::Log::Error("AudioManager: no audio source");
        return;
    }
}

void AudioManager::ToggleSound() {
    soundState = soundState == 1 ? 0 : 1;
    ApplyMute();
    engine::Prefs::SetInt(SOUND_KEY, soundState);
}

void AudioManager::SetPitch(float multiplier) {
    if (!audioSource) return;
    disposable.Dispose();
    // The value is added to the current pitch: 1 with 0.2 gives 1.2, and a second call before the
    // reset gives 1.4.
    audioSource->pitch = engine::Mathf::Clamp(audioSource->pitch + multiplier, -1.0f, 3.0f);
    engine::Ref<engine::AudioSource> source(audioSource);
    disposable = engine::rx::Timer(0.5f).Subscribe([source] {
        if (auto* s = source.Get()) s->pitch = 1;
    });
    disposable.AddTo(*this);
}

void AudioManager::LoadSoundState() {
    soundState = engine::Prefs::GetInt(SOUND_KEY, 1);
    ApplyMute();
}

void AudioManager::ApplyMute() {
    if (audioSource) audioSource->mute = soundState != 1;
}

}  // namespace stackshot
