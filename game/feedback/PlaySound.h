#pragma once
// A reusable player of its own clip list, with a switch of its own under
// "sound-enabled" coded the other way round: 0 = on (the default), 1 = off.
// Its operations are wired to buttons and animations; no game code calls them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace stackshot {

class PlaySound : public engine::Component {
public:
    inline static const std::string soundKey = "sound-enabled";

    std::vector<const engine::AudioClip*> sounds;
    engine::AudioSource* source = nullptr;

    // Applies the stored switch (and writes it back).
    void Awake() override;

    void PlayRandom();
    // An index outside `sounds` is logged and plays nothing.
    void PlaySoundAtIndex(int index);
    void PlaySoundByClip(const engine::AudioClip* clip);
    void EnableSound();
    void DisableSound();
    static bool IsActive();
    // PlayRandom's picks are the current runtime's, a sequence of their own
    // (fixed until seeded from the game seed), so sound never shifts the game's chance.
    static void SeedPicks(uint32_t seed);
};

}  // namespace stackshot
