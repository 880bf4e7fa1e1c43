#pragma once
// Lookups for scripts that drive the interface as a finger would (headless play,
// tests): find a button by its object's name, then press and release there.
#include <string_view>

#include "engine/math/Vector.h"

namespace engine {

class Button;

// The first button on an object of that name over the loaded scenes, depth
// first; one active in the hierarchy wins over an inactive one.
Button* FindButton(std::string_view name);
// The screen center of the button's rect.
Vector2 ClickPoint(const Button& button);

}  // namespace engine
