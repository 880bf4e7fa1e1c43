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

float ChooseLane(const SteeringView& view, const std::vector<Feature>& features, float jitter);

}  // namespace stackshot::app
