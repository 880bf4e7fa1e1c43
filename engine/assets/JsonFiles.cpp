/*
 * Lists the .json files under a directory and parses one file at a time. Failures to open a
 * directory, walk it, read a file or parse it become AssetErrors with an empty field path, since
 * they concern the file or directory as a whole.
 */
#include "engine/assets/JsonFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>

#include "engine/assets/AssetError.h"

namespace engine {
namespace fs = std::filesystem;

std::vector<fs::path> ListJsonFiles(const fs::path& dir) {
    const auto fail = [&](const std::error_code& error) {
        throw AssetError::At(dir.string(), "", "cannot read content directory: " + error.message());
    };
    std::error_code error;
    if (!fs::is_directory(dir, error)) {
        // is_directory can return false without setting an error, as for a path to a plain file,
        // so a code is supplied for the message.
        fail(error ? error : std::make_error_code(std::errc::not_a_directory));
    }
    std::vector<fs::path> files;
    fs::recursive_directory_iterator it(dir, error);
    if (error) fail(error);
    for (; it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (error) fail(error);
        if (it->path().extension() == ".json" && it->is_regular_file(error)) files.push_back(it->path());
    }
    // A failed increment turns the iterator into the end iterator, so the loop stops before its
    // own check and the error is only seen here.
    if (error) fail(error);
    // Directory order differs between file systems; load order must not.
    std::sort(files.begin(), files.end());
    return files;
}

namespace {

std::string ReadText(const fs::path& file) {
    const auto fail = [&](int code) {
        throw AssetError::At(file.string(), "", "cannot read file: " + std::string(std::strerror(code)));
    };
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!stream) fail(errno);
    std::string text;
    char buffer[8192];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, stream.get())) > 0) text.append(buffer, count);
    // fread returns 0 both at the end of the file and on an error; without this test a partly read
    // file would go on to the parser.
    if (std::ferror(stream.get())) fail(errno);
    return text;
}

// nlohmann's message is "[json.exception.parse_error.101] parse error at line 3,
// column 5: <reason>"; keep the position and the reason.
std::string DescribeParseError(const nlohmann::json::parse_error& error) {
    std::string_view text = error.what();
    constexpr std::string_view kLead = "parse error ";
    if (const auto bracket = text.find("] "); bracket != std::string_view::npos) text.remove_prefix(bracket + 2);
    if (text.starts_with(kLead)) {
        text.remove_prefix(kLead.size());
        return "malformed JSON " + std::string(text);
    }
    return "malformed JSON: " + std::string(text);
}

}  // namespace

nlohmann::json ParseJsonFile(const fs::path& file) {
    const std::string text = ReadText(file);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw AssetError::At(file.string(), "", DescribeParseError(error));
    }
}

}  // namespace engine
