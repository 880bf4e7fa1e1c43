#pragma once
// The runner's track object kinds that level layouts place: "Money",
// "Obstacle", "SpeedZone", "ForceBack", "FinishLine", "Floor", and "Enemy".
// Each reads its own settings, so bad layout data fails at load with one line
// naming the file, the object and the field.
namespace stackshot {

void RegisterRunnerTrackKinds();

}  // namespace stackshot
