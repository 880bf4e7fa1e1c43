#include "engine/compat/FloatChars.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine::compat {
namespace {

constexpr int kPlain = 0, kScientific = 1, kFixed = 2;
// Enough for any float in fixed notation at the precision the game asks for (its
// exact expansion); more digits than that are refused rather than cut.
constexpr int kMaxPrecision = 300;
constexpr int kBuffer = 64 + kMaxPrecision;

// A float has at most 149 fractional digits, so one past that always reads back.
constexpr int kMaxShortestFixed = 150;
constexpr int kMaxShortestScientific = 9;  // nine significant digits identify any float

int Print(char* out, float value, int format, int precision) {
    return std::snprintf(out, kBuffer, format == kFixed ? "%.*f" : "%.*e", precision, static_cast<double>(value));
}

// to_chars writes an exponent with at least two digits, as printf does; nothing to adjust.
FloatCharsResult Copy(char* first, char* last, const char* text, int length) {
    if (length < 0 || length > last - first) return {last, false};
    std::memcpy(first, text, static_cast<size_t>(length));
    return {first + length, true};
}

// The fewest digits that read back exactly; printf rounds to nearest, so at
// that count its text is also the one closest to the value. The length.
int Shortest(char* text, float value, int format) {
    const int most = format == kFixed ? kMaxShortestFixed : kMaxShortestScientific;
    int length = 0;
    for (int digits = 0; digits <= most; ++digits) {
        length = Print(text, value, format, digits);
        if (std::strtof(text, nullptr) == value) break;
    }
    return length;
}

}  // namespace

FloatCharsResult FloatToChars(char* first, char* last, float value, int format, int precision) {
    if (format != kFixed && format != kScientific && !(format == kPlain && precision < 0)) return {last, false};
    if (std::isnan(value)) return Copy(first, last, std::signbit(value) ? "-nan" : "nan", std::signbit(value) ? 4 : 3);
    if (std::isinf(value)) return Copy(first, last, value < 0 ? "-inf" : "inf", value < 0 ? 4 : 3);
    char text[kBuffer];
    if (precision >= 0) {
        if (precision > kMaxPrecision) return {last, false};
        return Copy(first, last, text, Print(text, value, format, precision));
    }
    if (format != kPlain) return Copy(first, last, text, Shortest(text, value, format));
    char scientific[kBuffer];
    const int fixedLength = Shortest(text, value, kFixed);
    const int scientificLength = Shortest(scientific, value, kScientific);
    return scientificLength < fixedLength ? Copy(first, last, scientific, scientificLength)
                                          : Copy(first, last, text, fixedLength);
}

}  // namespace engine::compat
