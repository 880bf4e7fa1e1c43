/*
 * Reads an optional length; a negative one is reported but stays in the clip.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/JsonReader.h"

namespace engine {

void LoadAudioClip(AudioClip& clip, JsonReader& reader) {
    reader.Optional("length", clip.length);
    if (clip.length < 0) reader.Invalid("length", "expected a length of 0 seconds or more");
}

}  // namespace engine
