#pragma once
// Rotations. Euler angles are in degrees and applied in the order z, x, y
// (roll, then pitch, then yaw), so that a yaw turns the whole pitched frame.
#include "engine/math/Vector.h"

namespace engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Rotation whose forward (+z) is `forward` and whose up is as close to `up` as possible.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // Normalised linear blend, weight clamped to 0..1; takes the short way round.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);

    // Euler angles in degrees, each in 0..360.
    Vector3 EulerAngles() const;
    Quaternion Normalized() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }

    // Inline for the identity on either side (most scene objects are unrotated),
    // which returns the other as it is.
    Quaternion operator*(const Quaternion& o) const {
        if (x == 0 && y == 0 && z == 0 && w == 1) return o;
        if (o.x == 0 && o.y == 0 && o.z == 0 && o.w == 1) return *this;
        return Product(o);
    }
    // Inline for the identity (most scene objects are unrotated), which returns v as it is.
    Vector3 operator*(Vector3 v) const {
        if (x == 0 && y == 0 && z == 0) return v;  // the identity (or its negation)
        return Rotate(v);
    }
    bool operator==(const Quaternion&) const = default;

private:
    Vector3 Rotate(Vector3 v) const;
    Quaternion Product(const Quaternion& o) const;
};

}  // namespace engine
