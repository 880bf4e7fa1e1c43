#pragma once
// The curve of a path tween: through a start point and waypoints, either as
// straight segments or as a Catmull-Rom spline, walked at constant speed
// (by arc length, from a table of samples).
#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace engine::tween {

enum class PathType { Linear, CatmullRom };

class PathCurve {
public:
    // Room for a short curved path (a bullet's arc: three points). The tween
    // pool makes it once per slot, so a reused slot starts such a path without
    // allocating, whatever it held before.
    static constexpr size_t kReservedWaypoints = 4;
    void ReserveShortPath();

    // At creation: keeps the waypoints and reserves what Build needs, so that
    // building later (when the tween starts, in a frame) allocates nothing.
    void SetWaypoints(std::span<const Vector3> waypoints, PathType type);
    // From `start` through the waypoints (offset by `start` when relative).
    void Build(Vector3 start, bool relative);

    // The point at `u` (0..1, clamped) of the way along the curve.
    Vector3 At(float u) const;
    float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }

private:
    int Samples() const { return type_ == PathType::Linear ? 1 : 16; }
    Vector3 OnSegment(size_t i, float s) const;

    PathType type_ = PathType::Linear;
    std::vector<Vector3> waypoints_;
    std::vector<Vector3> points_;  // start, then the waypoints
    std::vector<float> lengths_;   // arc length at each sample
};

}  // namespace engine::tween
