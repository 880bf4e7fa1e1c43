#pragma once
// A problem in content, as one line: `file: field "path": what was expected, got what`.
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class AssetError : public std::runtime_error {
public:
    // Line breaks in `line` become spaces, so what() is always one line.
    explicit AssetError(std::string line);

    // `file: field "path": message`, or `file: message` when path is empty; a path
    // longer than 60 characters is cut short and ends in "...".
    static AssetError At(std::string_view file, std::string_view path, std::string_view message);
};

}  // namespace engine
