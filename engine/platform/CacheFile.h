#pragma once
// Files the program makes from known inputs and keeps between runs, to save
// making them again (the window's baked atlases in ~/.cache/stackshot). A file
// holds one payload under a kind (eight bytes saying what it is) and a key (a
// digest of everything the payload was made from), followed by a digest of the
// whole: a reader gets the payload only when kind and key are the ones it asks
// for and the file is exactly as written, neither cut short, grown nor changed
// in any byte. A file is written beside its place and moved in, so no reader
// sees half of one, and two writers at once leave one whole file.
//
// Nothing here throws: a cache that cannot be read or written only costs the
// work it would have saved. What goes into a key, and what a payload means, is
// the caller's; ByteWriter and ByteReader lay values out and take them back.
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::platform {

using CacheKind = std::array<char, 8>;

// A 64-bit digest of `bytes`, to tell contents apart (not against anyone who
// makes two contents alike on purpose). Two inputs that differ in one aligned
// eight-byte word always differ in digest.
uint64_t Digest(std::span<const uint8_t> bytes, uint64_t seed = 0);

// The payload kept at `path` for this kind and key, or nothing (no such file,
// another kind or key, or not whole).
std::optional<std::vector<uint8_t>> ReadCacheFile(const std::string& path, const CacheKind& kind, uint64_t key);
// Keeps `payload` at `path` (its folders are made); false when it cannot.
bool WriteCacheFile(const std::string& path, const CacheKind& kind, uint64_t key, std::span<const uint8_t> payload);

template <class T>
concept CacheValue = std::is_arithmetic_v<T> || std::is_enum_v<T>;

// Values laid out as their bytes, one after another, for a payload or a key.
class ByteWriter {
public:
    template <CacheValue T>
    void Put(T value) {
        Append(&value, sizeof value);
    }
    // Every value of an array, vector or span of them.
    template <class Values>
    void PutAll(const Values& values) {
        static_assert(CacheValue<std::remove_cvref_t<decltype(*std::data(values))>>);
        Append(std::data(values), std::size(values) * sizeof(*std::data(values)));
    }
    // With its length first, so that "ab" then "c" differs from "a" then "bc".
    void Put(std::string_view text) {
        Put(static_cast<uint64_t>(text.size()));
        PutAll(text);
    }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    void Append(const void* data, size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        bytes_.insert(bytes_.end(), p, p + size);
    }
    std::vector<uint8_t> bytes_;
};

// Takes values back in the order they were put; false once the bytes run out.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    template <CacheValue T>
    bool Take(T& value) {
        return Copy(&value, sizeof value);
    }
    // Fills every value of an array, vector or span.
    template <class Values>
    bool TakeAll(Values& values) {
        static_assert(CacheValue<std::remove_cvref_t<decltype(*std::data(values))>>);
        return Copy(std::data(values), std::size(values) * sizeof(*std::data(values)));
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    bool Copy(void* to, size_t size) {
        if (size > bytes_.size() - at_) return false;
        if (size) std::memcpy(to, bytes_.data() + at_, size);
        at_ += size;
        return true;
    }
    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
};

}  // namespace engine::platform
