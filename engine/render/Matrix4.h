#pragma once
// A 4x4 float matrix, column-major (the layout OpenGL takes as is), acting on
// column vectors: (A * B).MultiplyPoint(p) == A.MultiplyPoint(B.MultiplyPoint(p)).
//
// View space is x right, y up, the camera looking down -z (what the GL pipeline
// clips against). The world is left-handed, the camera looking along +z, so a
// view matrix flips z: a point ahead of the camera has a negative view-space z.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // identity

    float operator()(int row, int col) const { return m[col * 4 + row]; }
    float& operator()(int row, int col) { return m[col * 4 + row]; }
    const float* data() const { return m; }
    bool operator==(const Matrix4&) const = default;

    static Matrix4 Identity() { return {}; }
    static Matrix4 Translate(Vector3 t);
    static Matrix4 Rotate(Quaternion q);
    static Matrix4 Scale(Vector3 s);
    // Translate(t) * Rotate(q) * Scale(s): scale, then rotate, then move.
    static Matrix4 TRS(Vector3 t, Quaternion q, Vector3 s);

    // Projections into OpenGL clip space (-1..1 on every axis after the divide).
    static Matrix4 Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar);
    static Matrix4 Orthographic(float halfHeight, float aspect, float zNear, float zFar);
    // World-to-view matrices of a camera at `position` with `rotation`, or at `eye`
    // looking at `target` (up as close to `up` as possible).
    static Matrix4 View(Vector3 position, Quaternion rotation);
    static Matrix4 LookAt(Vector3 eye, Vector3 target, Vector3 up = Vector3::Up());

    Matrix4 operator*(const Matrix4& o) const;
    // Point with the projective divide (for projections).
    Vector3 MultiplyPoint(Vector3 p) const;
    // Point of an affine matrix: no divide.
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Direction: the upper 3x3 only.
    Vector3 MultiplyVector(Vector3 v) const;
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    // Inverse of a rotation plus translation (no scale), exact and cheap.
    Matrix4 InverseRigid() const;
};

}  // namespace engine
