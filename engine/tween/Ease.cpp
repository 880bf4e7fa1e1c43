/*
 * Turns a progress fraction into an eased one and maps curves to and from their content names.
 * Evaluate settles both ends first, then picks a formula: Out forms mostly mirror the In curve as
 * 1 - in(1 - t), and InOut forms mostly play it at double speed in each half. The name lookups
 * scan one table, so a new enumerator needs a row there as well as a case in Evaluate.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"

namespace engine::tween {
namespace {

constexpr float kPi = Mathf::PI;

float OutBounce(float t) {
    // n is d squared, which makes neighbouring arcs meet at 1: the first ends at n / (d * d) = 1
    // and the second begins at 0.25 + 0.75. Changing one constant alone would open jumps at the
    // seams.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// For the InOut forms: the In curve on the first half, mirrored on the second.
template <class In>
float InOut(float t, In in) {
    // The halves meet at 0.5 only if in(1) is 1. With a square curve, t = 0.75 gives 1 - 0.5 * 0.5
    // / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

struct Named {
    const char* name;
    Ease ease;
};
constexpr Named kNames[] = {
    {"Linear", Ease::Linear},           {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},           {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},     {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},       {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},         {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},   {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},       {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},           {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},     {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},         {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
};

}  // namespace

float Evaluate(Ease ease, float t, float s) {
    // Pins the ends and clamps input outside 0..1, so the formulas below see only what lies
    // between. InExpo, for one, would otherwise start near 0.001 instead of 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Negative while x is below s / (s + 1), about 0.63 by default; that is the pull backwards. At
    // x = 0.5 it gives about -0.088.
    auto back = [s](float x) { return x * x * ((s + 1) * x - s); };
    // The 10.75 sets the phase: at x = 1 the sine's argument is -0.75 * 2 * pi / 3 = -pi / 2, so
    // the result lands on 1. One swing takes 0.3 of x.
    auto elastic = [](float x) { return -std::pow(2.0f, 10 * x - 10) * std::sin((10 * x - 10.75f) * (2 * kPi / 3)); };
    auto expo = [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * x - 10); };
    auto circ = [](float x) { return 1 - std::sqrt(std::fmax(0.0f, 1 - x * x)); };
    auto power = [](float x, int n) { return std::pow(x, static_cast<float>(n)); };
    float u = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - u * u;
        case Ease::InOutQuad: return InOut(t, [](float x) { return x * x; });
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - u * u * u;
        case Ease::InOutCubic: return InOut(t, [](float x) { return x * x * x; });
        case Ease::InQuart: return power(t, 4);
        case Ease::OutQuart: return 1 - power(u, 4);
        case Ease::InOutQuart: return InOut(t, [&](float x) { return power(x, 4); });
        case Ease::InQuint: return power(t, 5);
        case Ease::OutQuint: return 1 - power(u, 5);
        case Ease::InOutQuint: return InOut(t, [&](float x) { return power(x, 5); });
        case Ease::InExpo: return expo(t);
        case Ease::OutExpo: return 1 - expo(u);
        case Ease::InOutExpo: return InOut(t, expo);
        case Ease::InCirc: return circ(t);
        case Ease::OutCirc: return 1 - circ(u);
        case Ease::InOutCirc: return InOut(t, circ);
        case Ease::InBack: return back(t);
        case Ease::OutBack: return 1 - back(u);
        // The classic curve pulls harder when split in halves.
        case Ease::InOutBack: {
            // InOut halves the dip, and the larger factor makes up for it: by default s2 is about
            // 2.595, which deepens the In curve's dip from about 0.1 to 0.2, so after halving each
            // end still passes its limit by about 0.1.
            float s2 = s * 1.525f;
            return InOut(t, [s2](float x) { return x * x * ((s2 + 1) * x - s2); });
        }
        case Ease::InElastic: return elastic(t);
        case Ease::OutElastic: return 1 - elastic(u);
        case Ease::InOutElastic: return InOut(t, elastic);
        // The bounce is written in its Out form, so here the In curve is the mirrored one, the
        // reverse of the other families.
        case Ease::InBounce: return 1 - OutBounce(u);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer; it
    // then acts as Linear.
    return t;
}

// The match is exact, case included: "outBack" finds nothing.
std::optional<Ease> TryEaseFromName(std::string_view name) {
    for (const auto& n : kNames)
        if (name == n.name) return n.ease;
    return std::nullopt;
}

Ease EaseFromName(std::string_view name) {
    if (auto e = TryEaseFromName(name)) return *e;
    throw std::invalid_argument("unknown ease '" + std::string(name) + "'");
}

const char* ToString(Ease ease) {
    for (const auto& n : kNames)
        if (n.ease == ease) return n.name;
    return "?";
}

}  // namespace engine::tween
