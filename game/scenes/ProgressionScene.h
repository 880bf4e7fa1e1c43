#pragma once
// The main scene's stats and stat text: PlayerStats with its four upgrade
// tracks, and the floating text indicator over the runner.
namespace engine {
class Transform;
}

namespace stackshot {

// Adds PlayerStats to `managers` with the tracks stored under "Evolution",
// "Capacity", "FireRate" and "Income", and the text indicator. The indicator
// follows `runner`, or when none is given the object named "Player", looked up
// on its first frame.
void BuildProgression(engine::Transform& managers, engine::Transform* runner = nullptr);

}  // namespace stackshot
