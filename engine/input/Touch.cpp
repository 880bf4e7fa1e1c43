/*
 * Averages screen movement over the given fingers, returning zero for an empty span before the
 * division.
 */
#include "engine/input/Touch.h"

namespace engine {

Vector2 Touch::GetScreenDelta(std::span<Finger* const> fingers) {
    if (fingers.empty()) return {};
    Vector2 sum;
    for (const Finger* f : fingers) sum += f->ScreenDelta();
    return sum / static_cast<float>(fingers.size());
}

}  // namespace engine
