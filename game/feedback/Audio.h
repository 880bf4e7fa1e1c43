#pragma once
// The sound effects by name. The numbers are stored in the sound table, so
// they never change.
#include <cstdint>

namespace engine {
class AudioClip;
}

namespace stackshot {

enum class Audio : int32_t {
    Success = 0,
    Money = 1,
    BreakObject = 2,
    GateEnter = 3,
    GateHit = 4,
    GatePlank = 5,
    GateBrick = 6,
};

inline constexpr int kAudioCount = 7;

// One entry of the sound table.
struct SFX {
    stackshot::Audio Audio = stackshot::Audio::Success;
    const engine::AudioClip* Clip = nullptr;
};

}  // namespace stackshot
