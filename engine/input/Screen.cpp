/*
 * Answers from the ScreenState of the current runtime. The state is looked up again on each call,
 * so nothing is cached here when the runtime changes.
 */
#include "engine/input/Screen.h"

#include "engine/runtime/Runtime.h"

namespace engine {

static ScreenState& S() { return Runtime::Get<ScreenState>(); }

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
Vector2 Screen::size() { return {static_cast<float>(S().width), static_cast<float>(S().height)}; }
Rect Screen::FullRect() { return {0, 0, static_cast<float>(S().width), static_cast<float>(S().height)}; }
Rect Screen::safeArea() { return S().customSafeArea ? S().safeArea : FullRect(); }

void Screen::SetSize(int width, int height) {
    S().width = width;
    S().height = height;
}

void Screen::SetSafeArea(Rect area) {
    S().safeArea = area;
    S().customSafeArea = true;
}

// The stored rectangle stays, but is ignored while the flag is off.
void Screen::ResetSafeArea() { S().customSafeArea = false; }

}  // namespace engine
