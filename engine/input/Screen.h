#pragma once
// The screen of the current runtime: its size in pixels and its safe area (the
// part not covered by notches or rounded corners). The platform sets both, from
// the window size or `--size`; until then the screen is 720x1280.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static Vector2 size();
    static Rect FullRect();
    // Until SetSafeArea, the safe area is the whole screen and follows its size.
    static Rect safeArea();
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
    static void ResetSafeArea();
};

// Per-runtime storage behind Screen.
struct ScreenState {
    int width = 720;
    int height = 1280;
    Rect safeArea{};
    bool customSafeArea = false;
};

}  // namespace engine
