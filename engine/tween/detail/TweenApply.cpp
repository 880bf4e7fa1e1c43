/*
 * Turns a tween's settings into values on its target. CaptureStart reads the target and stores
 * both ends of the way, as vectors, quaternions or a built path; ApplyAt then eases `t`, blends
 * between those ends and writes the result through the transform or the setter. ApplyAt relies on
 * the stored ends, so CaptureStart must have run before it. FinalT gives the `t` at which a tween
 * rests when it is completed early.
 */
#include "engine/tween/detail/TweenApply.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

namespace engine::tween::detail {
namespace {

float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// Exact at the ends: a + (b - a) * 1 need not be b in floats.
float Blend(float a, float b, float e) { return e == 0 ? a : (e == 1 ? b : a + (b - a) * e); }
Vector3 Blend(Vector3 a, Vector3 b, float e) { return {Blend(a.x, b.x, e), Blend(a.y, b.y, e), Blend(a.z, b.z, e)}; }

float Snap(const TweenData& d, float v) { return d.snapping ? std::round(v) : v; }
Vector3 Snap(const TweenData& d, Vector3 v) {
    return d.snapping ? Vector3{std::round(v.x), std::round(v.y), std::round(v.z)} : v;
}

// Blends along the arc between two rotations at a constant turning speed. The ends come back as
// given, so a finished tween lands on exactly `b`, not on a negated or renormalised copy.
Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    if (t == 0) return a;
    if (t == 1) return b;
    float dot = Quaternion::Dot(a, b);
    // A quaternion and its negation are the same rotation; flipping `b` when the dot is negative
    // takes the shorter arc.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float wa = 1 - t, wb = t;
    // The sine of theta nears 0 as the rotations meet, so dividing by it would lose all precision,
    // and a dot rounded above 1 would make acos return NaN. The limit is an angle of about 0.032
    // radians.
    if (dot < 0.9995f) {  // else nearly equal: the straight blend is as good
        float theta = std::acos(dot);
        float s = std::sin(theta);
        wa = std::sin((1 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

// A swing around 0 that starts and ends at 0: half-waves under a linear decay,
// `vibrato` of them per second (two at least); elasticity scales the swings
// back past the start (0: none).
float Punch(float t, int vibrato, float elasticity, float duration) {
    // The sine of a multiple of PI is not exactly 0 in floats, so the ends are forced to 0 and the
    // scale returns to precisely where it began.
    if (t <= 0 || t >= 1) return 0;
    // Rounded down to a whole number so that the wave ends on a zero crossing: a vibrato of 10
    // over 0.25 s gives floor(2.5) = 2 half-waves, one out and one back.
    float halfWaves = std::max(2.0f, std::floor(static_cast<float>(vibrato) * duration));
    float wave = std::sin(t * halfWaves * Mathf::PI);
    if (wave < 0) wave *= elasticity;
    return wave * (1 - t);
}

// Parabolic hops: `jumps` arcs of height `power` over the way.
float Hop(float t, int jumps, float power) {
    if (t <= 0 || t >= 1) return 0;
    float s = t * static_cast<float>(std::max(jumps, 1));
    // The fraction is the progress within the current arc. With 2 jumps and t = 0.25, s and f are
    // 0.5, and 4 * 0.5 * 0.5 puts the hop at its full height.
    float f = s - std::floor(s);
    return 4 * f * (1 - f) * power;
}

void SetPosition(TweenData& d, Vector3 p, bool local) {
    if (local) d.transform->SetLocalPosition(p);
    else d.transform->SetPosition(p);
}

}  // namespace

void CaptureStart(TweenData& d) {
    Transform* t = d.transform;
    auto end = [&](Vector3 from) { return d.relative ? from + d.param : d.param; };
    switch (d.kind) {
        case Kind::Position:
        case Kind::Jump:
            d.from = t->position();
            d.to = end(d.from);
            break;
        case Kind::LocalPosition:
            d.from = t->localPosition();
            d.to = end(d.from);
            break;
        case Kind::PositionAxis:
        case Kind::LocalPositionAxis: {
            d.from = d.kind == Kind::PositionAxis ? t->position() : t->localPosition();
            // Only the chosen axis of `to` differs from `from`. The given value sits in param.x
            // whichever axis is moved.
            d.to = d.from;
            float start = Axis(d.from, d.axis);
            Axis(d.to, d.axis) = d.relative ? start + d.param.x : d.param.x;
            break;
        }
        case Kind::Scale:
            d.from = t->localScale();
            d.to = end(d.from);
            break;
        // A punch ends where it began, so both ends are the same; `param` is the strength that
        // ApplyAt adds on top.
        case Kind::PunchScale: d.from = d.to = t->localScale(); break;
        case Kind::Rotation:
        case Kind::LocalRotation:
            d.qFrom = d.kind == Kind::Rotation ? t->rotation() : t->localRotation();
            // Relative rotations add angles axis by axis before the conversion. Whole turns are
            // lost in the quaternion: adding 360 gives the starting rotation again, so only the
            // Euler kinds can spin.
            d.qTo = Quaternion::Euler(d.relative ? d.qFrom.EulerAngles() + d.param : d.param);
            break;
        case Kind::EulerRotation:
            d.from = t->eulerAngles();
            d.to = end(d.from);
            break;
        case Kind::LocalEulerRotation:
            d.from = t->localEulerAngles();
            d.to = end(d.from);
            break;
        case Kind::Path:
            d.from = t->position();
            d.path.Build(d.from, d.relative);
            d.to = d.path.At(1);
            break;
        case Kind::Float:
            // With a given start the getter is not called, and from.x keeps the value it was set
            // to.
            if (!d.fixedFrom) d.from.x = d.getFloat();
            d.to.x = d.relative ? d.from.x + d.param.x : d.param.x;
            break;
        case Kind::Vector:
            if (!d.fixedFrom) d.from = d.getVector();
            d.to = end(d.from);
            break;
    }
}

void ApplyAt(TweenData& d, float t) {
    float e = Evaluate(d.ease, t, d.overshoot);
    Transform* tr = d.transform;
    switch (d.kind) {
        case Kind::Position:
        case Kind::LocalPosition: SetPosition(d, Snap(d, Blend(d.from, d.to, e)), d.kind == Kind::LocalPosition); break;
        case Kind::PositionAxis:
        case Kind::LocalPositionAxis: {
            // Only the one axis: the others stay free for whatever else moves them.
            bool local = d.kind == Kind::LocalPositionAxis;
            Vector3 p = local ? tr->localPosition() : tr->position();
            Axis(p, d.axis) = Snap(d, Blend(Axis(d.from, d.axis), Axis(d.to, d.axis), e));
            SetPosition(d, p, local);
            break;
        }
        case Kind::Scale: tr->SetLocalScale(Snap(d, Blend(d.from, d.to, e))); break;
        case Kind::PunchScale:
            // The punch is added, not multiplied: a strength of 0.2 on a scale of 2 stays below
            // 2.2.
            tr->SetLocalScale(Snap(d, d.from + d.param * Punch(e, d.vibrato, d.elasticity, d.duration)));
            break;
        case Kind::Rotation: tr->SetRotation(Slerp(d.qFrom, d.qTo, e)); break;
        case Kind::LocalRotation: tr->SetLocalRotation(Slerp(d.qFrom, d.qTo, e)); break;
        // Angles are blended as plain numbers, without wrapping: from 0 to 360, the half-way value
        // is 180.
        case Kind::EulerRotation: tr->SetEulerAngles(Blend(d.from, d.to, e)); break;
        case Kind::LocalEulerRotation: tr->SetLocalEulerAngles(Blend(d.from, d.to, e)); break;
        case Kind::Jump: {
            Vector3 p = Blend(d.from, d.to, e);
            p.y += Hop(t, d.jumps, d.jumpPower);  // the hops keep time; only the way is eased
            tr->SetPosition(Snap(d, p));
            break;
        }
        case Kind::Path: {
            // An ease that overshoots is held at the ends of the curve instead of running off it.
            float u = Mathf::Clamp01(e);
            Vector3 p = d.path.At(u);
            tr->SetPosition(Snap(d, p));
            if (d.lookAhead < 0) break;
            // A look-ahead of 0 would compare the point with itself and give no direction, hence
            // the small floor.
            float ahead = std::max(d.lookAhead, 1e-4f);
            Vector3 dir = d.path.At(std::min(u + ahead, 1.0f)) - p;
            if (dir.SqrMagnitude() < 1e-10f) dir = p - d.path.At(std::max(u - ahead, 0.0f));  // at the end
            // When both differences vanish, as where path points coincide, there is no direction
            // to face and the rotation is left alone.
            if (dir.SqrMagnitude() > 1e-10f) tr->SetRotation(Quaternion::LookRotation(dir));
            break;
        }
        case Kind::Float: d.setFloat(Snap(d, Blend(d.from.x, d.to.x, e))); break;
        case Kind::Vector: d.setVector(Snap(d, Blend(d.from, d.to, e))); break;
    }
}

// A yoyo with an even number of loops ends back at its start: 2 loops end on cycle 1, which runs
// backwards, so 0; 3 loops end on cycle 2, so 1. Endless tweens have no last cycle and take the
// end value.
float FinalT(const TweenData& d) {
    if (d.loops < 0 || d.loopType == LoopType::Restart) return 1;
    return (d.loops - 1) % 2 == 1 ? 0.0f : 1.0f;
}

}  // namespace engine::tween::detail
