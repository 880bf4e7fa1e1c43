#pragma once
// Layout kinds built from the shared behaviours: "Rotator", a decorative
// prop whose sign spins without end.
namespace stackshot {

void RegisterUtilTrackKinds();

}  // namespace stackshot
