#pragma once
// Marks where a conveyor band sits; other code only looks it up.
#include "engine/scene/Component.h"

namespace stackshot {

class BandLocator : public engine::Component {};

}  // namespace stackshot
