/*
 * Loads a directory tree of JSON files into a multimap keyed by each document's "type" string,
 * then finds an entry by scanning that type's range for a matching string member. The pointer
 * handed back points into the caller's map and lives only as long as that entry.
 */
#include "apps/stackshot/rawcontent/RawAssets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace stackshot::app {

RawAssets ReadRawAssets(const std::string& contentDir) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(contentDir))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no specified order. A multimap keeps equal keys in insertion order,
    // so sorting decides which of several matches FindRawAsset returns.
    std::sort(files.begin(), files.end());
    RawAssets out;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        nlohmann::json j = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
        // A failed parse yields a discarded value, which is not an object, so it drops out here
        // too.
        if (j.is_object() && j.contains("type") && j["type"].is_string()) out.emplace(j["type"].get<std::string>(), j);
    }
    return out;
}

const nlohmann::json* FindRawAsset(const RawAssets& assets, const std::string& type, const std::string& key,
                                   const std::string& value) {
    auto [from, to] = assets.equal_range(type);
    for (auto it = from; it != to; ++it)
        if (it->second.contains(key) && it->second[key].is_string() && it->second[key].get<std::string>() == value)
            return &it->second;
    return nullptr;
}

}  // namespace stackshot::app
