/*
 * Vets a request before it is sent and returns the first problem found as text, looking at the URL
 * first and then at the headers in order. The body is not examined.
 */
#include "game/framework/HttpTypes.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace stackshot::framework {
namespace {
// Line breaks (and NULs) would end a header or the request line early.
bool HasLineBreak(const std::string& s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos; }

// A header name is an HTTP token: visible characters except separators.
bool IsToken(const std::string& name) {
    static constexpr std::string_view kSeparators = "()<>@,;:\\\"/[]?={} \t";
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Through the unsigned cast, bytes of 128 and above fail the upper bound, so a name with
        // UTF-8 letters is rejected.
        return u > 32 && u < 127 && kSeparators.find(c) == std::string_view::npos;
    });
}

bool StartsWithNoCase(const std::string& s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

std::string RequestProblem(const HttpRequest& request) {
    if (!StartsWithNoCase(request.url, "http://") && !StartsWithNoCase(request.url, "https://"))
        return "the URL is not an http or https address";
    if (HasLineBreak(request.url)) return "the URL holds a line break";
    for (const auto& [name, value] : request.headers) {
        if (!IsToken(name)) return "the header name \"" + name + "\" is not valid";
        if (HasLineBreak(value)) return "the value of header " + name + " holds a line break";
    }
    return {};
}

}  // namespace stackshot::framework
