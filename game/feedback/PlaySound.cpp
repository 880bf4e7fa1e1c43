/*
 * Plays clips from the component's own list, at random or by index, and keeps its source's mute in
 * step with a stored switch. Both ways of choosing end in PlaySoundByClip, which does nothing
 * without a source.
 */
#include "game/feedback/PlaySound.h"

#include <random>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"

namespace stackshot {
namespace {
struct SoundPicks {
    std::minstd_rand generator{1};
};
}  // namespace

void PlaySound::SeedPicks(uint32_t seed) { engine::Runtime::Get<SoundPicks>().generator.seed(seed); }

void PlaySound::Awake() {
    if (IsActive()) EnableSound();
    else DisableSound();
}

void PlaySound::PlayRandom() {
    // Must come before the distribution: for an empty list size() - 1 would wrap to the largest
    // size_t and the pick would read past the end.
    if (sounds.empty()) return;
    // Both bounds are included, so 3 sounds give 0, 1 or 2.
    std::uniform_int_distribution<size_t> pick(0, sounds.size() - 1);
    PlaySoundByClip(sounds[pick(engine::Runtime::Get<SoundPicks>().generator)]);
}

void PlaySound::PlaySoundAtIndex(int index) {
    if (index < 0 || static_cast<size_t>(index) >= sounds.size()) {
        engine::Log::Error("PlaySound: no sound at index " + std::to_string(index));
        return;
    }
    PlaySoundByClip(sounds[static_cast<size_t>(index)]);
}

void PlaySound::PlaySoundByClip(const engine::AudioClip* clip) {
    if (source) source->PlayOneShot(clip);
}

void PlaySound::EnableSound() {
    if (source) source->mute = false;
    engine::Prefs::SetInt(soundKey, 0);
}

void PlaySound::DisableSound() {
    if (source) source->mute = true;
    engine::Prefs::SetInt(soundKey, 1);
}

bool PlaySound::IsActive() { return engine::Prefs::GetInt(soundKey, 0) == 0; }

}  // namespace stackshot
