#pragma once
// The curve of a path tween: through a start point and waypoints, either as
// straight segments or as a Catmull-Rom spline, walked at constant speed
// (by arc length, from a table of samples). Built once per tween start: each
// segment keeps its cubic's coefficients, and sampling walks the length table
// from where the last sample landed (a tween moves along it a little a frame).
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
    // The first sample at or past the arc length `d` (the table's lower bound).
    size_t SampleAtOrPast(float d) const;

    // A Catmull-Rom segment as 0.5 * (a + b s + c s^2 + d s^3), the terms kept
    // exactly as the direct formula groups them, so either way gives the same bits.
    struct Cubic {
        Vector3 a, b, c, d;
    };

    PathType type_ = PathType::Linear;
    std::vector<Vector3> waypoints_;
    std::vector<Vector3> points_;    // start, then the waypoints
    std::vector<Cubic> cubics_;      // one per segment of a curved path
    std::vector<float> lengths_;     // arc length at each sample
    mutable size_t lastSample_ = 1;  // where the last lookup landed: the next one starts there
};

}  // namespace engine::tween
