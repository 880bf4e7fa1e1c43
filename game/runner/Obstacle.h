#pragma once
#include "engine/scene/Component.h"

namespace stackshot {

// Marks an obstacle object; the runner recognises obstacles by their tag.
class Obstacle : public engine::Component {};

}  // namespace stackshot
