/*
 * Loads a clip's JSON fields through one rule table, built on the first call and shared by later
 * ones; its length may not be negative.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/JsonReader.h"

namespace engine {

const std::vector<FieldRule<AudioClip>>& AudioClipFields() {
    static const std::vector<FieldRule<AudioClip>> rules = {
        {.name = "length",
         .member = &AudioClip::length,
         .purpose = "seconds the sound lasts at its normal pitch",
         .range = AtLeast(0)},
    };
    return rules;
}

void LoadAudioClip(AudioClip& clip, JsonReader& reader) { ReadFields(reader, clip, AudioClipFields()); }

}  // namespace engine
