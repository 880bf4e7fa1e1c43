#pragma once
// Marks the body of a minigame area's conveyor band, so that the band can be
// told apart from the area's other parts (gateway, sign, grinder). It has no
// fields and does nothing by itself.
#include "engine/scene/Component.h"

namespace stackshot {

class BandLocator : public engine::Component {};

}  // namespace stackshot
