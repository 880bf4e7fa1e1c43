/*
 * Turns JSON into vectors and colours. The array forms share ReadFloats, which checks the count
 * and each number before storing it; each reader collects into a local array first, so the
 * caller's value is assigned once, after the last element has been read.
 */
#include "engine/assets/MathJson.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "engine/assets/JsonReader.h"

namespace engine {
namespace {
template <size_t N>
void ReadFloats(const JsonReader& reader, float (&out)[N], size_t minimum, const char* expected) {
    const auto& j = reader.Json();
    if (!j.is_array() || j.size() < minimum || j.size() > N) reader.Fail(expected);
    for (size_t i = 0; i < j.size(); ++i) {
        // A number beyond float range would become an infinity.
        if (!j[i].is_number() || std::fabs(j[i].get<double>()) > FLT_MAX) reader.Fail(expected);
        out[i] = j[i].get<float>();
    }
}
}  // namespace

void ReadJson(const JsonReader& reader, Vector2& out) {
    float v[2] = {0, 0};
    ReadFloats(reader, v, 2, "an array of 2 numbers [x, y]");
    out = {v[0], v[1]};
}

void ReadJson(const JsonReader& reader, Vector3& out) {
    float v[3] = {0, 0, 0};
    ReadFloats(reader, v, 3, "an array of 3 numbers [x, y, z]");
    out = {v[0], v[1], v[2]};
}

void ReadJson(const JsonReader& reader, Color& out) {
    const auto& j = reader.Json();
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        const char* expected = "a colour \"#rrggbb\" or \"#rrggbbaa\"";
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') reader.Fail(expected);
        char* end = nullptr;
        unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
        if (*end != '\0') reader.Fail(expected);
        // With eight digits the low byte is alpha: #ff000080 parses to 0xff000080, the shift
        // leaves 0xff0000, and 0x80 gives 128 / 255, about 0.5.
        if (s.size() == 9) out = Color::FromRgb(static_cast<int>(v >> 8), (v & 255) / 255.0f);
        else out = Color::FromRgb(static_cast<int>(v));
        return;
    }
    // Alpha starts at 1, so a three-number array, allowed by the minimum of 3, is opaque.
    float v[4] = {0, 0, 0, 1};
    ReadFloats(reader, v, 3, "a colour \"#rrggbb\" or an array [r, g, b(, a)]");
    out = {v[0], v[1], v[2], v[3]};
}

}  // namespace engine
