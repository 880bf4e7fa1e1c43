#pragma once
// Whether a runtime's particle systems work out where their particles are. A run
// that draws nothing turns it off: particles are still born, age and die on the
// same frames from the same random draws as in a drawn run (so effects end, stop
// actions run and counts read the same), but their positions and velocities are
// left as they were at birth, unmoved and unrotated. One per runtime
// (Runtime::Get<ParticleMotion>()), on unless a host says otherwise.
namespace engine {

struct ParticleMotion {
    bool tracked = true;
};

}  // namespace engine
