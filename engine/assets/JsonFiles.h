#pragma once
// Finding and parsing the JSON files of a content directory, with AssetError lines
// for the ways that fails.
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Every regular `*.json` file under `dir`, recursively, in sorted path order.
std::vector<std::filesystem::path> ListJsonFiles(const std::filesystem::path& dir);

// Throws AssetError when the file cannot be read or is not well-formed JSON (with
// the line and column of the fault).
nlohmann::json ParseJsonFile(const std::filesystem::path& file);

}  // namespace engine
