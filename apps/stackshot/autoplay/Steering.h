#pragma once
// Picks the lane the runner should be in: the x across the track whose sum of
// worths ahead is highest, counting only what the runner can still reach at its
// sideways speed, and preferring to stay put when lanes tie.
#include <vector>

#include "apps/stackshot/autoplay/TrackFeatures.h"

namespace stackshot::app {

struct SteeringView {
    float x = 0, z = 0;       // the runner
    float forwardSpeed = 10;  // units per second
    float sideSpeed = 12;     // units per second the finger moves it at most
    float halfWidth = 0.6f;   // of the runner's trigger
    float fireRange = 20;
    float minX = -4.2f, maxX = 4.2f;
};

class LaneChooser {
public:
    LaneChooser();
    float Choose(const SteeringView& view, const std::vector<Feature>& features, float jitter);

private:
    // What a feature adds to a lane that crosses (touch) or points at (aim) it,
    // worked out once per choice instead of once per lane; features that no lane
    // could count are left out. The sums are the same, term by term.
    struct Term {
        Feature::Kind kind;
        float xMin, xMax;  // touch: the feature's sides; aim: widened by the aim's slack
        bool onlyInReach;  // a good thing counts only if the lane is reached in time
        float reach;       // how far from the runner's x the lane may be, then
        float add;
    };
    std::vector<Term> terms_;  // reused, so a choice allocates nothing
};

}  // namespace stackshot::app
