#include "apps/stackshot/autoplay/Steering.h"

#include <algorithm>
#include <cmath>

namespace stackshot::app {
namespace {
constexpr float kLaneStep = 0.2f;
constexpr float kStayBonus = 0.05f;  // per unit of distance: ties keep the lane
constexpr float kAimSlack = 0.3f;    // how far beside a feature a lane still points at it
}  // namespace

LaneChooser::LaneChooser() { terms_.reserve(256); }

float LaneChooser::Choose(const SteeringView& v, const std::vector<Feature>& features, float jitter) {
    terms_.clear();
    for (const Feature& f : features) {
        const float ahead = f.zMin - v.z;
        if (f.kind == Feature::Kind::Touch) {
            if (f.zMax < v.z) continue;
            // Something good only counts if the lane is reachable before it;
            // something bad always counts while the lane crosses it.
            const float time = std::max(0.0f, ahead) / std::max(1.0f, v.forwardSpeed);
            // Nearer things matter more: they are the ones decided now.
            terms_.push_back({f.kind, f.xMin, f.xMax, f.worth > 0, v.sideSpeed * time + v.halfWidth,
                              f.worth / (1 + std::max(0.0f, ahead) * 0.05f)});
        } else {
            if (ahead < 0 || ahead > v.fireRange) continue;
            terms_.push_back({f.kind, f.xMin - kAimSlack, f.xMax + kAimSlack, false, 0, f.worth});
        }
    }
    float best = v.x, bestScore = -1e30f;
    for (float x = v.minX; x <= v.maxX + 1e-4f; x += kLaneStep) {
        float score = -std::fabs(x - v.x) * kStayBonus;
        for (const Term& t : terms_) {
            if (t.kind == Feature::Kind::Touch) {
                if (!(x + v.halfWidth >= t.xMin && x - v.halfWidth <= t.xMax)) continue;
                if (t.onlyInReach && std::fabs(x - v.x) > t.reach) continue;
            } else if (!(x >= t.xMin && x <= t.xMax)) {
                continue;
            }
            score += t.add;
        }
        score += jitter * std::sin(x * 7.3f);  // the seed's small preference among equals
        if (score > bestScore) {
            bestScore = score;
            best = x;
        }
    }
    return best;
}

}  // namespace stackshot::app
