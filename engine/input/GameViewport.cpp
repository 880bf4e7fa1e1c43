#include "engine/input/GameViewport.h"

namespace engine {

GameViewport FitGameViewport(int surfaceWidth, int surfaceHeight) {
    if (surfaceWidth <= 0 || surfaceHeight <= 0) return {0, 0, surfaceWidth, surfaceHeight};
    // Integer maths: the same bars on every build and no half pixels.
    const long widest = static_cast<long>(surfaceHeight) * kWidestGameAspectW / kWidestGameAspectH;
    if (surfaceWidth <= widest) return {0, 0, surfaceWidth, surfaceHeight};
    const int width = static_cast<int>(widest);
    return {(surfaceWidth - width) / 2, 0, width, surfaceHeight};
}

}  // namespace engine
