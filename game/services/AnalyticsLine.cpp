/*
 * Builds a JSON object one character at a time in a fixed buffer. Add writes the separator, key
 * and value through Put, which turns ok_ off for good at the first character that does not fit.
 * Text then closes the object.
 */
#include "game/services/AnalyticsLine.h"

#include <charconv>

namespace stackshot {

void AnalyticsLine::Put(char c) {
    // One place is kept for the closing brace.
    if (size_ + 1 >= kCapacity) ok_ = false;
    if (ok_) text_[size_++] = c;
}

void AnalyticsLine::PutEscaped(std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    Put('"');
    for (const char c : s) {
        // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, are not taken for control
        // characters where char is signed.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            Put('\\');
            Put(c);
        } else if (u < 0x20) {
            for (const char e : {'\\', 'u', '0', '0', kHex[u >> 4], kHex[u & 15]}) Put(e);
        } else {
            Put(c);
        }
    }
    Put('"');
}

void AnalyticsLine::Key(std::string_view key) {
    Put(size_ == 0 ? '{' : ',');
    PutEscaped(key);
    Put(':');
}

AnalyticsLine& AnalyticsLine::Add(std::string_view key, std::string_view value) {
    Key(key);
    PutEscaped(value);
    return *this;
}

AnalyticsLine& AnalyticsLine::Add(std::string_view key, long value) {
    Key(key);
    // Room for a 64-bit value, which needs at most 20 characters with its sign.
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    for (const char* p = digits; ec == std::errc() && p != end; ++p) Put(*p);
    return *this;
}

std::string_view AnalyticsLine::Text() {
    if (!ok_) return {};
    if (size_ == 0) return "{}";
    // size_ is left as it is, so a later Add overwrites the brace and the object can go on
    // growing.
    text_[size_] = '}';
    return {text_, size_ + 1};
}

}  // namespace stackshot
