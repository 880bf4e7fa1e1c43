#pragma once
// Sound through OpenAL: every clip is synthesised from its name (ClipSynth.h)
// when the backend starts, and on first use for a name it was not given.
// Muted sources still play, silently; pitch is clamped to what OpenAL takes.
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine::platform {

// An OpenAL backend on the default output device, or the null backend (with a
// note on stderr) when no device opens.
std::unique_ptr<AudioBackend> CreateOpenAlAudioBackend(std::span<const std::string> clipNames);

}  // namespace engine::platform
