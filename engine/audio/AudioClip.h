#pragma once
// A sound by name. The headless game only needs to know which clip plays and for
// how long; the window build synthesises the samples from the name, so a clip
// carries no sample data. Content declares clips as data assets
// ({"type": "AudioClip", "name": "Shoot", "length": 0.2}); code may also make
// them as plain values.
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldRules.h"

namespace engine {

class AudioClip : public Asset {
public:
    AudioClip() = default;
    AudioClip(std::string clipName, float lengthSeconds) : length(lengthSeconds) { name = std::move(clipName); }

    float length = 0;  // seconds at pitch 1
};

// The clip's fields, read by LoadAudioClip and listed in the designers' guide.
const std::vector<FieldRule<AudioClip>>& AudioClipFields();
void LoadAudioClip(AudioClip& clip, JsonReader& reader);

}  // namespace engine
