#pragma once
// The gate kinds that level layouts place, and the plank burst's template.
//
//   "Gate"      one stat gate: gateType ("FireRange" | "FireRate" | "Damage" |
//               "Evolution" | "Money"), value, and optionally increaseRate (1),
//               increaseByDamage (false), plankHealth (0), brickHealth (0).
//   "GatePair"  two gates side by side across the track (x -2.4 and +2.4),
//               with the settings of a "Gate" in `left` and `right`. Passing
//               one switches off every gate within 10 units, so pairs stand
//               more than 12 units apart along the track.
//   "HighGate"  a board high over the track that the tower collects by touch:
//               gateType, value, and optionally height (1, not below 1).
#include "engine/scene/Template.h"

namespace stackshot {

void RegisterGateTrackKinds();

// "PlankFX": the splinters a broken plank bursts into, for the "PlankFX" pool.
engine::Template PlankFXTemplate();

}  // namespace stackshot
