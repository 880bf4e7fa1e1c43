#pragma once
// Layout kinds built from the shared behaviours: "Rotator", a decorative
// prop whose sign spins without end, and "LoseZone", spikes whose trigger
// raiser loses the run when the runner touches them.
namespace stackshot {

void RegisterBehaviourTrackKinds();

}  // namespace stackshot
