#pragma once
// Window cursor coordinates (origin top-left, y down, in window units) to the
// screen pixels the game uses (origin bottom-left, y up, in framebuffer pixels;
// the two differ on high-density displays).
#include "engine/math/Vector.h"

namespace engine::platform {

Vector2 WindowToScreenPixels(Vector2 cursor, Vector2 windowSize, Vector2 framebufferSize);

}  // namespace engine::platform
