#pragma once
// Plays the named sound effects through one audio source, as one-shots so that
// they overlap. The player's sound switch is stored under "Sound" (1 = on) and
// applied once the level is in; until then the source keeps its own mute.
#include <string>
#include <vector>

#include "engine/rx/Subscription.h"
#include "game/core/MonoSingleton.h"
#include "game/feedback/Audio.h"

namespace engine {
class AudioSource;
}

namespace stackshot {

class AudioManager : public MonoSingleton<AudioManager> {
public:
    inline static const std::string SOUND_KEY = "Sound";

    engine::AudioSource* audioSource = nullptr;
    std::vector<SFX> sfx;
    int soundState = 1;  // 1: on; anything else: off

    void OnEnable() override;

    // The clip of the first entry for `audio`; nothing when there is none.
    void Play(Audio audio);
    // Flips the switch, applies it to the source and stores it.
    void ToggleSound();
    // Raises the pitch by `multiplier` (kept within -1..3) for 0.5 s; a new call
    // restarts the 0.5 s. Nothing in the game calls it.
    void SetPitch(float multiplier);

private:
    void LoadSoundState();
    void ApplyMute();

    engine::rx::Subscription disposable;  // the pending pitch reset
    bool subscribed_ = false;
};

}  // namespace stackshot
