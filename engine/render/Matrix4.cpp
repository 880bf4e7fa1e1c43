/*
 * Builds the transforms and projections that the renderer multiplies together, and applies them to
 * points and directions. Every builder starts from the identity that a default Matrix4 holds and
 * writes just the entries that differ. View chains TRS and InverseRigid, and LookAt goes through
 * View, so a change to any of these reaches the camera matrices. Direct m[] indices count down the
 * columns, which puts the translation at 12 to 14.
 */
#include "engine/render/Matrix4.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

Matrix4 Matrix4::Translate(Vector3 t) {
    Matrix4 r;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

Matrix4 Matrix4::Rotate(Quaternion q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Matrix4 r;
    r(0, 0) = 1 - 2 * (y * y + z * z);
    r(0, 1) = 2 * (x * y - z * w);
    r(0, 2) = 2 * (x * z + y * w);
    r(1, 0) = 2 * (x * y + z * w);
    r(1, 1) = 1 - 2 * (x * x + z * z);
    r(1, 2) = 2 * (y * z - x * w);
    r(2, 0) = 2 * (x * z - y * w);
    r(2, 1) = 2 * (y * z + x * w);
    r(2, 2) = 1 - 2 * (x * x + y * y);
    return r;
}

Matrix4 Matrix4::Scale(Vector3 s) {
    Matrix4 r;
    r.m[0] = s.x;
    r.m[5] = s.y;
    r.m[10] = s.z;
    return r;
}

Matrix4 Matrix4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    Matrix4 r = Rotate(q);
    // Scaling the columns of the rotation gives the same result as multiplying by Scale(s) on the
    // right, without the full product.
    for (int row = 0; row < 3; ++row) {
        r(row, 0) *= s.x;
        r(row, 1) *= s.y;
        r(row, 2) *= s.z;
    }
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

Matrix4 Matrix4::Perspective(float fov, float aspect, float n, float f) {
    const float cot = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    Matrix4 r;
    r(0, 0) = cot / aspect;
    r(1, 1) = cot;
    // Together with the -1 below, which puts -z into w, this maps z = -n to -1 and z = -f to 1
    // after the divide. n and f must differ.
    r(2, 2) = (f + n) / (n - f);
    r(2, 3) = 2 * f * n / (n - f);
    r(3, 2) = -1;
    r(3, 3) = 0;
    return r;
}

Matrix4 Matrix4::Orthographic(float halfHeight, float aspect, float n, float f) {
    Matrix4 r;
    r(0, 0) = 1.0f / (halfHeight * aspect);
    r(1, 1) = 1.0f / halfHeight;
    r(2, 2) = -2.0f / (f - n);
    r(2, 3) = -(f + n) / (f - n);
    return r;
}

Matrix4 Matrix4::View(Vector3 position, Quaternion rotation) {
    // The camera's pose, inverted, then z flipped so that its forward is -z.
    Matrix4 v = TRS(position, rotation, Vector3::One()).InverseRigid();
    // A point 5 units ahead of the camera has z = 5 after the inverse and -5 after this.
    for (int col = 0; col < 4; ++col) v(2, col) = -v(2, col);
    return v;
}

Matrix4 Matrix4::LookAt(Vector3 eye, Vector3 target, Vector3 up) {
    return View(eye, Quaternion::LookRotation(target - eye, up));
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += (*this)(row, k) * o(k, col);
            r(row, col) = s;
        }
    return r;
}

Vector3 Matrix4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 Matrix4::MultiplyPoint(Vector3 p) const {
    const Vector3 v = MultiplyPoint3x4(p);
    const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    // A w of 0 has no finite image, so the undivided point is returned.
    return w != 0 ? v / w : v;
}

Vector3 Matrix4::MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4 Matrix4::InverseRigid() const {
    // [R t]^-1 = [R^T  -R^T t]
    Matrix4 r;
    // The transpose inverts the upper 3x3 only while its columns are unit length and
    // perpendicular, hence no scale.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) r(row, col) = (*this)(col, row);
    const Vector3 t = GetPosition();
    const Vector3 inv = r.MultiplyVector(t);
    r.m[12] = -inv.x;
    r.m[13] = -inv.y;
    r.m[14] = -inv.z;
    return r;
}

}  // namespace engine
