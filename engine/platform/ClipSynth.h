#pragma once
// Short sound effects made from a clip's name, so the game ships no sound
// files. The first word of this list found in the name (case does not matter)
// picks the kind of sound:
//   "money", "coin"                    a bright two-note ding
//   "plank", "brick", "break", "wood"  a low thump with a crack of noise
//   "success", "win", "complete"       a rising chime
//   "fail", "lose"                     a falling pair of tones
//   "gate"                             a short click
//   "shoot", "fire", "bullet"          a quick downward zap
//   anything else                      a soft blip
// and a hash of the whole name tunes it, so names of one kind still differ.
// The same name always gives the same samples.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::platform {

enum class ClipSound { Ding, Thump, Chime, Fall, Click, Zap, Blip };

ClipSound SoundForName(std::string_view name);
// Mono 16-bit samples at `sampleRate`.
std::vector<int16_t> SynthesizeClip(std::string_view name, int sampleRate);

}  // namespace engine::platform
