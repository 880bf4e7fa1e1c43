#pragma once
// A pair of collider ids as one sortable 64-bit key: (smaller << 32) | larger.
#include <cstdint>

namespace engine::pairkey {

inline uint64_t Make(uint32_t a, uint32_t b) {
    return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a;
}
inline uint32_t First(uint64_t key) { return static_cast<uint32_t>(key >> 32); }
inline uint32_t Second(uint64_t key) { return static_cast<uint32_t>(key); }
inline bool Involves(uint64_t key, uint32_t id) { return First(key) == id || Second(key) == id; }

}  // namespace engine::pairkey
