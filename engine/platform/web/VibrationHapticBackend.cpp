#include "engine/platform/web/VibrationHapticBackend.h"

#include <emscripten/emscripten.h>

#include <iterator>

// `count` milliseconds of on, off, on, ...
// The bodies of EM_JS are JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(void, stackshot_vibrate, (const int* pattern, int count), {
    if (typeof navigator === 'undefined' || typeof navigator.vibrate !== 'function') return;
    const ms = Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count));
    try { navigator.vibrate(ms); } catch (e) { /* refused before the first touch */ }
});
// clang-format on

namespace engine::platform::web {
namespace {

struct Pattern {
    int ms[5];
    int count;
};

// Impacts are one tap of growing length; the outcomes are two taps, or three
// heavier ones for a failure.
constexpr Pattern kPatterns[] = {
    {{10}, 1},                  // LightImpact
    {{20}, 1},                  // MediumImpact
    {{35}, 1},                  // HeavyImpact
    {{20, 60, 30}, 3},          // Success
    {{40, 50, 40, 50, 40}, 5},  // Failure
};

}  // namespace

void VibrationHapticBackend::Play(HapticKind kind, bool) {
    const auto index = static_cast<unsigned>(kind);
    if (index >= std::size(kPatterns)) return;
    stackshot_vibrate(kPatterns[index].ms, kPatterns[index].count);
}

}  // namespace engine::platform::web
