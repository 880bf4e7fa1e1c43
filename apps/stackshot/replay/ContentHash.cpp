/*
 * Folds the relative path and bytes of each JSON file under a directory into one running 64-bit
 * hash and prints it as fixed-width hex. The result depends on the order of the bytes, so the
 * paths are collected and sorted before any file is read.
 */
#include "apps/stackshot/replay/ContentHash.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace stackshot::app {
namespace {
// FNV-1a, 64 bits: not for security, only to tell two contents apart.
struct Fnv1a64 {
    uint64_t h = 14695981039346656037ull;
    void Add(const char* data, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            h ^= static_cast<unsigned char>(data[i]);
            h *= 1099511628211ull;
        }
    }
    void Add(const std::string& s) { Add(s.data(), s.size() + 1); }  // with its end, so "ab"+"c" != "a"+"bc"
};
}  // namespace

std::string ContentHash(const std::string& contentDir) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    const fs::path root(contentDir);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // Relative paths with forward slashes keep the hash independent of where the directory
        // lies and of the platform's separator.
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path().lexically_relative(root).generic_string());
    }
    std::sort(files.begin(), files.end());
    Fnv1a64 hash;
    std::vector<char> buffer(1 << 16);
    for (const std::string& file : files) {
        hash.Add(file);
        std::ifstream in(root / file, std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + (root / file).string());
        // The last read usually comes up short and fails the stream, so gcount keeps its bytes in:
        // a 70000-byte file gives 65536, then 4464.
        while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
            hash.Add(buffer.data(), static_cast<size_t>(in.gcount()));
        if (in.bad()) throw std::runtime_error("cannot read " + (root / file).string());
        hash.Add("", 1);  // the file's end
    }
    char out[32];
    std::snprintf(out, sizeof out, "fnv1a64:%016llx", static_cast<unsigned long long>(hash.h));
    return out;
}

}  // namespace stackshot::app
