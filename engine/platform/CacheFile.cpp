/*
 * Stores a payload in a file together with enough to recognise and check it on reading. The writer
 * seeds the payload's digest with the header, so one trailing digest covers both, and it fills a
 * side file that is then renamed into place. The reader checks size, kind, key and length before
 * it allocates the payload, and the digest before it returns it.
 */
#include "engine/platform/CacheFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace engine::platform {
namespace {

// All odd, so multiplying by one modulo 2^64 can be undone and loses no information.
constexpr uint64_t kOdd1 = 0x9e3779b97f4a7c15ull, kOdd2 = 0xc2b2ae3d27d4eb4full, kOdd3 = 0x165667b19e3779f9ull;

// Needs bits from 1 to 63: at 0 the right shift would be by 64, which is undefined.
uint64_t RotateLeft(uint64_t x, int bits) { return (x << bits) | (x >> (64 - bits)); }
// For a fixed word, a one-to-one map of the state: a word that differs leaves a
// state that differs, and later words keep it different.
uint64_t Mix(uint64_t state, uint64_t word) { return RotateLeft(state ^ (word * kOdd1), 31) * kOdd2; }

struct Header {
    CacheKind kind;
    uint64_t key, length;
};
// The file: the header, the payload, then the digest of both.
constexpr size_t kHeaderBytes = sizeof(CacheKind) + 2 * sizeof(uint64_t);

uint64_t HeaderSeed(const Header& h) {
    uint64_t kind = 0;
    std::memcpy(&kind, h.kind.data(), sizeof kind);
    return Mix(Mix(Mix(0, kind), h.key), h.length);
}

}  // namespace

// 45 bytes make one 32-byte round over the lanes, then a full word and a 5-byte word into the
// first lane.
uint64_t Digest(std::span<const uint8_t> bytes, uint64_t seed) {
    // Four words at a time in four lanes (a dependent chain each, so they run
    // side by side), then what is left into the first lane, zero-filled.
    uint64_t lanes[4] = {seed ^ kOdd1, seed ^ kOdd2, seed ^ kOdd3, seed};
    size_t at = 0;
    for (; at + 32 <= bytes.size(); at += 32)
        for (int i = 0; i < 4; ++i) {
            uint64_t w;
            std::memcpy(&w, bytes.data() + at + 8 * i, 8);
            lanes[i] = Mix(lanes[i], w);
        }
    for (; at < bytes.size(); at += 8) {
        uint64_t w = 0;
        std::memcpy(&w, bytes.data() + at, std::min<size_t>(8, bytes.size() - at));
        lanes[0] = Mix(lanes[0], w);
    }
    // The length goes in because the tail is zero-filled: the bytes {1} and {1, 0} give the same
    // word and differ only here.
    uint64_t h = Mix(kOdd3, bytes.size());
    for (const uint64_t lane : lanes) h = Mix(h, lane);
    // These steps can each be undone, so they merge no two states while carrying high bits down
    // into the low ones.
    h ^= h >> 33;
    h *= kOdd2;
    h ^= h >> 29;
    h *= kOdd3;
    return h ^ (h >> 32);
}

std::optional<std::vector<uint8_t>> ReadCacheFile(const std::string& path, const CacheKind& kind, uint64_t key) {
    // Opened at the end so that tellg gives the file's size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    // The smallest file, with an empty payload, is 24 header bytes and 8 digest bytes. Refusing
    // less also keeps the subtraction below from wrapping round.
    if (size < static_cast<std::streamoff>(kHeaderBytes + sizeof(uint64_t))) return std::nullopt;
    in.seekg(0);
    Header h{};
    in.read(h.kind.data(), sizeof h.kind);
    in.read(reinterpret_cast<char*>(&h.key), sizeof h.key);
    in.read(reinterpret_cast<char*>(&h.length), sizeof h.length);
    // The stored length must agree with the real size before it sizes the vector, so a damaged
    // length cannot ask for a huge allocation.
    if (!in || h.kind != kind || h.key != key || h.length != static_cast<uint64_t>(size) - kHeaderBytes - sizeof(uint64_t))
        return std::nullopt;
    std::vector<uint8_t> payload(static_cast<size_t>(h.length));
    uint64_t digest = 0;
    in.read(reinterpret_cast<char*>(payload.data()), static_cast<std::streamsize>(payload.size()));
    in.read(reinterpret_cast<char*>(&digest), sizeof digest);
    if (!in || digest != Digest(payload, HeaderSeed(h))) return std::nullopt;
    return payload;
}

bool WriteCacheFile(const std::string& path, const CacheKind& kind, uint64_t key, std::span<const uint8_t> payload) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path target(path);
    // A failure here is not checked: without the folder the side file does not open, and the test
    // of the stream below returns false.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
    const Header h{kind, key, payload.size()};
    const uint64_t digest = Digest(payload, HeaderSeed(h));
    // The process id keeps two processes from writing the same side file. It lies in the target's
    // own folder, so that the rename does not have to cross file systems.
    const fs::path part = target.string() + "." + std::to_string(::getpid()) + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(h.kind.data(), sizeof h.kind);
        out.write(reinterpret_cast<const char*>(&h.key), sizeof h.key);
        out.write(reinterpret_cast<const char*>(&h.length), sizeof h.length);
        out.write(reinterpret_cast<const char*>(payload.data()), static_cast<std::streamsize>(payload.size()));
        out.write(reinterpret_cast<const char*>(&digest), sizeof digest);
        if (!out) {
            out.close();
            fs::remove(part, error);
            return false;
        }
    }
    fs::rename(part, target, error);
    if (!error) return true;
    fs::remove(part, error);
    return false;
}

}  // namespace engine::platform
