#pragma once
// Visits the graphics of canvas trees in draw order: canvases by sort order,
// each tree depth first in hierarchy order (later is on top). Inactive objects
// and disabled graphics are skipped; a canvas below another canvas is part of
// the outer tree. The visitor must not change the hierarchy.
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Canvas;
class Graphic;
class Image;
class Text;

struct UIDrawItem {
    const Graphic* graphic;
    const Image* image;   // the graphic as an Image, else null (fill, sprite)
    const Text* text;     // the graphic as a Text, else null (string, size, alignment)
    Rect rect;            // screen pixels
    Color color;          // alpha multiplied by the CanvasGroups above
    float pixelScale;     // screen pixels per local unit, vertically (font sizes)
    bool blocksRaycasts;  // the CanvasGroups above let raycasts hit it
    bool interactable;    // the CanvasGroups above allow interaction
};

using UIVisitFn = void (*)(void* context, const UIDrawItem& item);

// `canvases` in the order to draw; nested ones are skipped here.
void WalkCanvases(const std::vector<Canvas*>& canvases, UIVisitFn fn, void* context);

}  // namespace engine
