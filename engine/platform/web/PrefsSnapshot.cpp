/*
 * Converts a preference map to text and back: a header line, then one line per entry holding a
 * type letter, the escaped key and the value, separated by single spaces. EncodePrefs and
 * DecodePrefs must agree on this layout, and escaping keeps spaces and newlines inside keys and
 * strings from being taken for separators. Decoding is strict: one bad line rejects the whole
 * text.
 */
#include "engine/platform/web/PrefsSnapshot.h"

#include <bit>
#include <charconv>
#include <cstdint>

namespace engine::platform::web {
namespace {

constexpr std::string_view kHeader = "stackshot-prefs 1";
constexpr char kHex[] = "0123456789ABCDEF";

void Escape(std::string_view s, std::string& out) {
    for (const char c : s) {
        // Made unsigned so that bytes from 128 up give a table index of 0 to 15 instead of a
        // negative one.
        const auto b = static_cast<unsigned char>(c);
        // Escapes the space, control bytes, everything beyond ASCII and the percent sign itself,
        // so "a b%" becomes "a%20b%25".
        if (b <= ' ' || b > '~' || b == '%') {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 15];
        } else {
            out += c;
        }
    }
}

int HexDigit(char c) {
    // Accepts upper-case digits only, matching what Escape writes.
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool Unescape(std::string_view s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        // Both digits must be present: "%4" at the end of the text fails.
        if (i + 2 >= s.size()) return false;
        const int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

template <class T>
bool Number(std::string_view s, T& value, int base) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value, base);
    // The number must fill the whole field, so "12x", an empty field and an out-of-range value all
    // fail.
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

}  // namespace

void EncodePrefs(const PrefsMap& values, std::string& out) {
    out.assign(kHeader);
    out += '\n';
    for (const auto& [key, value] : values) {
        // Relies on PrefsType numbering the types in the order of the variant's alternatives.
        switch (static_cast<PrefsType>(value.index())) {
            case PrefsType::Int: out += "i "; break;
            case PrefsType::Float: out += "f "; break;
            case PrefsType::String: out += "s "; break;
        }
        Escape(key, out);
        out += ' ';
        char number[16];
        if (const int* i = std::get_if<int>(&value)) {
            out.append(number, std::to_chars(number, number + sizeof number, *i).ptr);
        } else if (const float* f = std::get_if<float>(&value)) {
            // Stores the float's bits in hexadecimal, so it comes back exactly, NaN included; 1.0f
            // is written as 3f800000.
            out.append(number, std::to_chars(number, number + sizeof number, std::bit_cast<uint32_t>(*f), 16).ptr);
        } else {
            Escape(std::get<std::string>(value), out);
        }
        out += '\n';
    }
}

bool DecodePrefs(std::string_view text, PrefsMap& out, std::string& error) {
    PrefsMap values;
    int lineNumber = 0;
    std::string key, string;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        // Every encoded line ends in a newline, so a missing one means the end of the text was
        // lost.
        if (end == std::string_view::npos) {
            error = "line " + std::to_string(lineNumber + 1) + ": cut short";
            return false;
        }
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (++lineNumber == 1) {
            if (line != kHeader) {
                error = "line 1: not a preference snapshot";
                return false;
            }
            continue;
        }
        // Searches from index 2, past the type letter and its space. In "i coins 5" it finds index
        // 7, giving the key "coins" and the field "5".
        const size_t space = line.find(' ', 2);
        const bool shaped = line.size() >= 3 && line[1] == ' ' && space != std::string_view::npos;
        bool ok = shaped && Unescape(line.substr(2, space - 2), key);
        const std::string_view field = shaped ? line.substr(space + 1) : std::string_view{};
        if (ok && line[0] == 'i') {
            int i = 0;
            ok = Number(field, i, 10);
            // Stored even when the number failed to parse, which does no harm: the map is local
            // and is dropped on the error return.
            values[key] = i;
        } else if (ok && line[0] == 'f') {
            uint32_t bits = 0;
            ok = Number(field, bits, 16);
            values[key] = std::bit_cast<float>(bits);
        } else if (ok && line[0] == 's') {
            ok = Unescape(field, string);
            values[key] = string;
        } else {
            ok = false;
        }
        if (!ok) {
            error = "line " + std::to_string(lineNumber) + ": not an entry";
            return false;
        }
    }
    // Text with no lines at all is an error, while a header alone is a valid empty store.
    if (lineNumber == 0) {
        error = "empty";
        return false;
    }
    // Reached only after every line has parsed, so on failure the caller's map is untouched.
    out = std::move(values);
    return true;
}

}  // namespace engine::platform::web
