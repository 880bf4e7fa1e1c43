/*
 * Builds a table of arc lengths along a path and uses it to turn a fraction of the distance into a
 * point. SetWaypoints must come before Build, and until Build has run At returns a zero vector.
 * Sampling moves a remembered index even though At is const, so one curve must not be sampled from
 * two threads at once.
 */
#include "engine/tween/PathCurve.h"

#include <algorithm>

namespace engine::tween {

void PathCurve::ReserveShortPath() {
    waypoints_.reserve(kReservedWaypoints);
    points_.reserve(kReservedWaypoints + 1);
    cubics_.reserve(kReservedWaypoints);
    lengths_.reserve(kReservedWaypoints * 16 + 1);
}

void PathCurve::SetWaypoints(std::span<const Vector3> waypoints, PathType type) {
    type_ = type;
    waypoints_.assign(waypoints.begin(), waypoints.end());
    points_.clear();
    lengths_.clear();
    points_.reserve(waypoints_.size() + 1);
    cubics_.reserve(waypoints_.size());
    lengths_.reserve(waypoints_.size() * Samples() + 1);
}

void PathCurve::Build(Vector3 start, bool relative) {
    points_.clear();
    points_.push_back(start);
    for (Vector3 w : waypoints_) points_.push_back(relative ? start + w : w);
    cubics_.clear();
    lastSample_ = 1;
    if (type_ == PathType::CatmullRom) {
        size_t n = points_.size();
        for (size_t i = 0; i + 1 < n; ++i) {
            const Vector3& p1 = points_[i];
            const Vector3& p2 = points_[i + 1];
            // Beyond the ends, mirrored points: the curve leaves and arrives straight.
            Vector3 p0 = i > 0 ? points_[i - 1] : p1 * 2 - p2;
            Vector3 p3 = i + 2 < n ? points_[i + 2] : p2 * 2 - p1;
            // Expanding the products by powers of s gives these four terms; OnSegment applies the
            // common factor 0.5.
            cubics_.push_back({p1 * 2, p2 - p0, p0 * 2 - p1 * 5 + p2 * 4 - p3, p1 * 3 - p0 - p2 * 3 + p3});
        }
    }
    lengths_.clear();
    lengths_.push_back(0);
    int samples = Samples();
    Vector3 previous = start;
    for (size_t seg = 0; seg + 1 < points_.size(); ++seg)
        for (int k = 1; k <= samples; ++k) {
            Vector3 p = OnSegment(seg, static_cast<float>(k) / samples);
            lengths_.push_back(lengths_.back() + Vector3::Distance(previous, p));
            previous = p;
        }
}

Vector3 PathCurve::OnSegment(size_t i, float s) const {
    const Vector3& p1 = points_[i];
    const Vector3& p2 = points_[i + 1];
    // Returning p2 itself at the end makes the curve hit its waypoints exactly, free of rounding.
    if (type_ == PathType::Linear) return s >= 1 ? p2 : Vector3::LerpUnclamped(p1, p2, s);
    if (s >= 1) return p2;
    const Cubic& k = cubics_[i];
    float s2 = s * s, s3 = s2 * s;
    return (k.a + k.b * s + k.c * s2 + k.d * s3) * 0.5f;
}

size_t PathCurve::SampleAtOrPast(float d) const {
    // Walks from the last answer; the same index a binary search would give.
    size_t k = std::min(lastSample_, lengths_.size() - 1);
    while (k > 0 && lengths_[k - 1] >= d) --k;
    while (k < lengths_.size() && lengths_[k] < d) ++k;
    // May be one past the table when d exceeds the last length; the min above and the clamp in At
    // allow for that.
    lastSample_ = k;
    return k;
}

Vector3 PathCurve::At(float u) const {
    if (points_.empty()) return {};
    if (u <= 0 || Length() <= 0) return points_.front();
    if (u >= 1) return points_.back();
    float d = u * Length();
    // The first sample at or past `d`, and the one before it.
    size_t k = std::clamp<size_t>(SampleAtOrPast(d), 1, lengths_.size() - 1);
    float span = lengths_[k] - lengths_[k - 1];
    float f = span > 0 ? (d - lengths_[k - 1]) / span : 1;
    int samples = Samples();
    // On a straight path with lengths 0, 2, 8 and u = 0.5, d is 4, k is 2 and f is 1/3, so along
    // is 1.33: a third of the way through segment 1.
    float along = (static_cast<float>(k - 1) + f) / samples;  // in segments
    // At the last sample along can equal the number of segments; the cap then gives the last
    // segment with s = 1. A positive length implies two points, so the subtraction cannot wrap.
    size_t seg = std::min(static_cast<size_t>(along), points_.size() - 2);
    return OnSegment(seg, along - static_cast<float>(seg));
}

}  // namespace engine::tween
