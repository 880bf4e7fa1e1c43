#pragma once
// A pair of collider ids as one sortable 64-bit key: (smaller << 32) | larger,
// with the top bit set for a solid contact. Ids stay below 2^31. Solid keys sort
// after every trigger key, so a step that walks its pairs in order reports the
// trigger contacts first.
#include <cstdint>

namespace engine::pairkey {

inline constexpr uint64_t kSolidBit = uint64_t{1} << 63;

inline uint64_t Make(uint32_t a, uint32_t b) { return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a; }
inline uint64_t MakeSolid(uint32_t a, uint32_t b) { return Make(a, b) | kSolidBit; }
inline bool IsSolid(uint64_t key) { return (key & kSolidBit) != 0; }
inline uint32_t First(uint64_t key) { return static_cast<uint32_t>((key & ~kSolidBit) >> 32); }
inline uint32_t Second(uint64_t key) { return static_cast<uint32_t>(key); }
inline bool Involves(uint64_t key, uint32_t id) { return First(key) == id || Second(key) == id; }

}  // namespace engine::pairkey
