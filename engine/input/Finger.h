#pragma once
// One pointer or finger on the screen, as the frame sees it. Positions are in
// screen pixels, origin bottom-left, y up.
#include "engine/math/Vector.h"

namespace engine {

struct Finger {
    int index = 0;  // 0 is the primary pointer (mouse or first touch)
    Vector2 screenPosition;
    Vector2 lastScreenPosition;   // where it was in the previous frame
    Vector2 startScreenPosition;  // where it went down
    bool down = false;            // went down this frame
    bool up = false;              // went up this frame (still listed for that frame)
    bool set = false;             // held
    bool startedOverGui = false;  // went down over user interface that takes raycasts
    float age = 0;                // unscaled seconds since it went down

    Vector2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
};

}  // namespace engine
