#pragma once
// Names of parameters and states as numbers, so that per-frame calls compare
// integers instead of strings (Animator::StringToHash). 32-bit FNV-1a.
#include <cstdint>
#include <string_view>

namespace engine {

constexpr int AnimatorHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (const char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

}  // namespace engine
