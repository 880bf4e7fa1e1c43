#pragma once
// Marks a thing on the track that ends the run when the runner touches it (a
// lose zone). The game's rules live elsewhere (its trigger raiser); the mark is
// for whoever needs to know what to keep clear of, such as the autoplay.
#include "engine/scene/Component.h"

namespace stackshot {

class Hazard : public engine::Component {};

}  // namespace stackshot
