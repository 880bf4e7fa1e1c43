#pragma once
// What the autoplay sees of the track ahead: each thing the runner may touch or
// shoot, as a box across the track with a worth. Touch features count when the
// runner's lane crosses them; aim features count when the lane points at them
// from within firing range (the tower shoots straight ahead).
#include <vector>

namespace stackshot::app {

struct Feature {
    enum class Kind { Touch, Aim };
    Kind kind = Kind::Touch;
    float zMin = 0, zMax = 0;  // along the track (world z)
    float xMin = 0, xMax = 0;  // across it (world x)
    float worth = 0;           // negative: to be avoided
};

// Features of the level scenes (the main scene holds only the runner and the
// interface) lying in fromZ .. toZ. `out` is reused.
void ReadTrack(std::vector<Feature>& out, float fromZ, float toZ);

}  // namespace stackshot::app
