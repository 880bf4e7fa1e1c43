/*
 * Formats text and numbers for SVG: Escape works in one pass over the input, so an ampersand it
 * has written is not escaped again, and Num rounds first and trims afterwards.
 */
#include "apps/stackshot/svg/Svg.h"

#include <cmath>
#include <cstdio>

namespace stackshot::app::svg {

std::string Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string Num(double value, int decimals) {
    if (!std::isfinite(value)) return "0";
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    // For example -0.001 at two decimals.
    if (rounded == 0) rounded = 0;  // drops the sign of -0
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, rounded);
    std::string s = buf;
    // With a point, 1.50 becomes 1.5 and 2.00 becomes 2; without one, 100 keeps its zeros.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

}  // namespace stackshot::app::svg
