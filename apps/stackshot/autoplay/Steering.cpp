#include "apps/stackshot/autoplay/Steering.h"

#include <algorithm>
#include <cmath>

namespace stackshot::app {
namespace {
constexpr float kLaneStep = 0.2f;
constexpr float kStayBonus = 0.05f;  // per unit of distance: ties keep the lane

bool Crosses(float x, float halfWidth, const Feature& f) { return x + halfWidth >= f.xMin && x - halfWidth <= f.xMax; }
}  // namespace

float ChooseLane(const SteeringView& v, const std::vector<Feature>& features, float jitter) {
    float best = v.x, bestScore = -1e30f;
    for (float x = v.minX; x <= v.maxX + 1e-4f; x += kLaneStep) {
        float score = -std::fabs(x - v.x) * kStayBonus;
        for (const Feature& f : features) {
            const float ahead = f.zMin - v.z;
            if (f.kind == Feature::Kind::Touch) {
                if (f.zMax < v.z || !Crosses(x, v.halfWidth, f)) continue;
                // Something good only counts if the lane is reachable before it;
                // something bad always counts while the lane crosses it.
                const float time = std::max(0.0f, ahead) / std::max(1.0f, v.forwardSpeed);
                if (f.worth > 0 && std::fabs(x - v.x) > v.sideSpeed * time + v.halfWidth) continue;
                // Nearer things matter more: they are the ones decided now.
                score += f.worth / (1 + std::max(0.0f, ahead) * 0.05f);
            } else {
                if (ahead < 0 || ahead > v.fireRange) continue;
                if (x >= f.xMin - 0.3f && x <= f.xMax + 0.3f) score += f.worth;
            }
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
