#pragma once
// The feedback patterns the game asks for; a backend maps them to the phone's
// impact / notification feedback.
namespace engine {

enum class HapticKind { LightImpact, MediumImpact, HeavyImpact, Success, Failure };

const char* ToString(HapticKind kind);

}  // namespace engine
