#include "engine/assets/AssetError.h"

#include <algorithm>

namespace engine {
namespace {
std::string OneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}
}  // namespace

AssetError::AssetError(std::string line) : std::runtime_error(OneLine(std::move(line))) {}

AssetError AssetError::At(std::string_view file, std::string_view path, std::string_view message) {
    std::string line(file);
    line += ": ";
    if (!path.empty()) {
        // A field name comes from the file: a huge one is cut, as values are.
        constexpr std::size_t kMaxPath = 60;
        line += "field \"";
        line += path.size() > kMaxPath ? std::string(path.substr(0, kMaxPath - 3)) + "..." : std::string(path);
        line += "\": ";
    }
    line += message;
    return AssetError(std::move(line));
}

}  // namespace engine
