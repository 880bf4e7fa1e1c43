/*
 * Turns typed text into checked numbers and into short quotes for error messages. Both readers
 * filter the characters first, then let the C library convert and require that it used the whole
 * text; out is set only on success.
 */
#include "apps/stackshot/InputText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace stackshot::app {

std::string Quoted(std::string_view text) {
    const bool cut = text.size() > kMaxQuoted;
    // Leaves room for the dots: 50 characters become 37 plus "...", 40 in all.
    std::string shown(text.substr(0, cut ? kMaxQuoted - 3 : text.size()));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    return "'" + shown + (cut ? "...'" : "'");
}

std::string FormatLimit(double limit) {
    char text[32];
    // %g alone would show 1000000 as 1e+06.
    std::snprintf(text, sizeof text, limit == std::trunc(limit) ? "%.0f" : "%g", limit);
    return text;
}

bool ReadNumber(std::string_view text, double& out) {
    // Hexadecimal and the words strtod knows ("nan", "infinity") are not numbers here.
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return false;
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (*end != '\0' || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool ReadWhole(std::string_view text, long long low, long long high, long long& out) {
    if (text.empty() || text.find_first_not_of("0123456789+-") != std::string_view::npos) return false;
    const std::string copy(text);
    char* end = nullptr;
    // strtoll reports overflow through errno and does not clear it, so an old ERANGE would refuse
    // a good number.
    errno = 0;
    const long long value = std::strtoll(copy.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || value < low || value > high) return false;
    out = value;
    return true;
}

}  // namespace stackshot::app
