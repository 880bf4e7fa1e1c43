#pragma once
// The vibrations by name, and the device feedback each one is sent as.
#include <cstdint>

#include "engine/haptics/HapticKind.h"

namespace stackshot {

enum class HapticType : int32_t {
    Light = 0,
    Medium = 1,
    Heavy = 2,
    Success = 3,
    Failure = 4,
};

// Any value outside the list is sent as a light impact.
engine::HapticKind ToHapticKind(HapticType type);

}  // namespace stackshot
