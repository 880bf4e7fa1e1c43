#pragma once
// Where a portrait game sits in a drawing surface of any shape. Phones and
// tablets use the whole surface; a surface wider than the widest shape the
// layouts are made for (3:4, a tablet) keeps its full height and shows the game
// centred between two bars, so that a desktop window turned sideways still
// shows the portrait game rather than a stretched one.
#include "engine/math/Vector.h"

namespace engine {

struct GameViewport {
    int x = 0, y = 0;           // bottom-left corner in the surface, pixels
    int width = 0, height = 0;  // the game's screen, pixels

    // A surface point (origin bottom-left) in the game's screen pixels.
    Vector2 FromSurface(Vector2 p) const { return {p.x - static_cast<float>(x), p.y - static_cast<float>(y)}; }
};

inline constexpr int kWidestGameAspectW = 3, kWidestGameAspectH = 4;

GameViewport FitGameViewport(int surfaceWidth, int surfaceHeight);

}  // namespace engine
