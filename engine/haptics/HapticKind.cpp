/*
 * Maps each feedback kind to its enumerator's name as a string literal; a value outside the enum
 * gives "?", not null.
 */
#include "engine/haptics/HapticKind.h"

namespace engine {

const char* ToString(HapticKind kind) {
    switch (kind) {
        case HapticKind::LightImpact: return "LightImpact";
        case HapticKind::MediumImpact: return "MediumImpact";
        case HapticKind::HeavyImpact: return "HeavyImpact";
        case HapticKind::Success: return "Success";
        case HapticKind::Failure: return "Failure";
    }
    return "?";
}

}  // namespace engine
