/*
 * Formats and rounds numbers and does small vector and transform work, keeping nothing between
 * calls. LimitedFloatWithDot chooses between two text helpers, one for whole numbers and one for
 * decimals, while LookAt builds on Direction.
 */
#include "game/core/Utils.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

namespace stackshot {
namespace {

using engine::Vector3;

// A float's exact decimal expansion never has more than 149 fractional digits,
// so at this precision to_chars writes the value itself, unrounded.
constexpr int kExactDigits = 160;
// Must stay below kExactDigits, because Fixed also reads the digit after the last one it keeps.
constexpr int kMaxDigits = 100;

// `value` with `digit` decimals, rounded half away from zero on its exact
// value. to_chars ignores the locale, so the separator is always a point.
std::string Fixed(float value, int digit) {
    // Room for the longest float: a sign, 39 integer digits, a point and 160 decimals make 201
    // characters.
    char exact[256];
    const auto written = std::to_chars(exact, exact + sizeof exact, value, std::chars_format::fixed, kExactDigits);
    std::string_view s(exact, static_cast<size_t>(written.ptr - exact));
    // Infinity and NaN have no point to split at, so their text is returned as it is.
    if (!std::isfinite(value)) return std::string(s);

    const bool negative = s.front() == '-';
    if (negative) s.remove_prefix(1);
    const size_t dot = s.find('.');
    const std::string_view fraction = s.substr(dot + 1);

    std::string digits;
    digits.reserve(dot + static_cast<size_t>(digit) + 3);
    digits.append(s.substr(0, dot));
    digits.append(fraction.substr(0, static_cast<size_t>(digit)));
    // Rounds the digits as text, the point left out. For 9.96 with one decimal, "99" is kept and
    // the next digit is 6: both nines become 0, a 1 goes in front, and "100" turns into "10.0"
    // below.
    if (fraction[static_cast<size_t>(digit)] >= '5') {
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) digits.insert(digits.begin(), '1');
        else ++digits[i - 1];
    }
    if (digit > 0) digits.insert(digits.size() - static_cast<size_t>(digit), 1, '.');
    // A value that rounds to zero shows no minus sign.
    if (negative && digits.find_first_not_of("0.") != std::string::npos) digits.insert(digits.begin(), '-');
    return digits;
}

// A whole number without a decimal part.
std::string Whole(float value) {
    if (value == 0) return "0";  // also -0
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, written.ptr);
}

}  // namespace

std::string Utils::LimitedFloatWithDot(float value, int digit, bool removeDigitsWhenInt) {
    // The fmod of an infinity is NaN, which equals nothing, so non-finite values go on to Fixed.
    if (removeDigitsWhenInt && std::fmod(value, 1.0f) == 0) return Whole(value);
    return Fixed(value, engine::Mathf::Clamp(digit, 0, kMaxDigits));
}

float Utils::LimitDigits(float value, int digit) {
    const float f = std::pow(10.0f, static_cast<float>(digit));
    const float scaled = value * f;  // kept in float: 2.35f * 10 is the exact half 23.5
    // Here 23.5 goes to the even 24, which gives 2.4.
    return engine::Mathf::RoundToEven(scaled) / f;
}

Vector3 Utils::Direction(Vector3 position1, Vector3 position2, bool reverse, bool zeroY) {
    Vector3 v = reverse ? position1 - position2 : position2 - position1;
    const float length = v.Magnitude();
    v = length > 0.00001f ? v / length : Vector3::Zero();
    // The length isn't restored, so a sloping direction ends up shorter than 1: (0.6, 0.8, 0)
    // becomes (0.6, 0, 0).
    if (zeroY) v.y = 0;
    return v;
}

engine::Quaternion Utils::LookAt(Vector3 position, Vector3 target, bool reverse, bool zeroY) {
    const Vector3 direction = Direction(position, target, reverse, zeroY);
    // Besides equal points, this catches a purely vertical direction whose height zeroY has
    // removed.
    if (direction.Magnitude() <= 0.00001f) return engine::Quaternion::Identity();
    return engine::Quaternion::LookRotation(direction);
}

void Utils::ResetAll(engine::Transform& t) {
    t.SetPosition(Vector3::Zero());
    t.SetRotation(engine::Quaternion::Identity());
    // Scale is set locally even here, so a parent's scale still applies.
    t.SetLocalScale(Vector3::One());
}

void Utils::LocalResetAll(engine::Transform& t) {
    t.SetLocalPosition(Vector3::Zero());
    t.SetLocalRotation(engine::Quaternion::Identity());
    t.SetLocalScale(Vector3::One());
}

std::vector<Vector3> Utils::GetPositionsInRadius(int count, float radius) {
    std::vector<Vector3> points;
    if (count <= 0) return points;
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Dividing by count, not count - 1, keeps the last point off the first: 4 points stand at
        // 0, 90, 180 and 270 degrees.
        const float theta = static_cast<float>(i) * 360.0f / static_cast<float>(count) * engine::Mathf::Deg2Rad;
        points.push_back({std::sin(theta) * radius, 0, std::cos(theta) * radius});
    }
    return points;
}

float Utils::ReturnIn01Range(float start, float end, float value) { return engine::Mathf::InverseLerp(start, end, value); }

Vector3 Utils::SetAxis(Vector3 v, char axis, float value) {
    switch (axis) {
        case 'x': v.x = value; break;
        case 'y': v.y = value; break;
        case 'z': v.z = value; break;
        default: break;
    }
    return v;
}

}  // namespace stackshot
