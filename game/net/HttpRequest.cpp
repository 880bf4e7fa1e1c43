/*
 * Checks a request before it is sent and strips secrets from what is logged about it.
 * RequestProblem gives the first reason for refusal, while ShownUrl and WithoutSecrets both split
 * the URL into authority, path and the rest, one to rebuild it, the other to find what must be
 * masked.
 */
#include "game/net/HttpRequest.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace stackshot::framework {
namespace {
// Line breaks (and NULs) would end a header or the request line early.
bool HasLineBreak(const std::string& s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos; }

// A header name is an HTTP token: visible characters except separators.
bool IsToken(const std::string& name) {
    static constexpr std::string_view kSeparators = "()<>@,;:\\\"/[]?={} \t";
    // The bounds 32 and 127 leave out control characters, space, DEL and bytes beyond ASCII; an
    // empty name is refused too.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u > 32 && u < 127 && kSeparators.find(c) == std::string_view::npos;
    });
}

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(const std::string& s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

// The messages may name a header but leave out its value, because they end up in the failure log.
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

std::string ShownUrl(const std::string& url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) {
        // Not an address of the usual form: only what comes before anything secret-looking.
        return url.substr(0, std::min(url.find_first_of("@?#"), url.find(':')));
    }
    const size_t hostStart = scheme + 3;
    const size_t pathStart = std::min(url.find_first_of("/?#", hostStart), url.size());
    std::string authority = url.substr(hostStart, pathStart - hostStart);
    // The last @ ends the credentials, so a password that holds an @ is removed whole:
    // "u:p@q@host:80" becomes "host:80".
    if (const size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    const size_t pathEnd = std::min(url.find_first_of("?#", pathStart), url.size());
    return url.substr(0, hostStart) + authority + url.substr(pathStart, pathEnd - pathStart);
}

std::string WithoutSecrets(std::string text, const std::string& url) {
    std::vector<std::string> secrets;
    const size_t scheme = url.find("://");
    const size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t pathStart = std::min(url.find_first_of("/?#", hostStart), url.size());
    // Searches backwards from the end of the authority, so an @ in the path or query does not
    // count as credentials.
    if (const size_t at = url.rfind('@', pathStart); at != std::string::npos && at >= hostStart)
        secrets.push_back(url.substr(hostStart, at - hostStart));
    if (const size_t query = url.find_first_of("?#", pathStart); query != std::string::npos)
        secrets.push_back(url.substr(query + 1));
    for (const std::string& secret : secrets) {
        // An empty string matches at every position, and the loop below would keep inserting
        // markers without end.
        if (secret.empty()) continue;
        // The search goes on behind the three characters just written; otherwise a secret of "*"
        // would match its own marker forever.
        for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
            text.replace(at, secret.size(), "***");
    }
    return text;
}

}  // namespace stackshot::framework
