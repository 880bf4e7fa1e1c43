#pragma once
// Rect math of user interface trees. Each UI object has a local space: its
// origin at the rect's pivot, scaled by its localScale; a UISpace maps that
// space to screen pixels and holds the rect in it.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class Canvas;
class GameObject;
class UIRect;

struct UISpace {
    Vector2 origin;       // screen position of the local origin
    Vector2 scale{1, 1};  // screen pixels per local unit
    Vector2 min;          // the rect's bottom-left corner, local units
    Vector2 size;         // local units

    Rect ScreenRect() const;
};

// The whole screen in pixels: the space above any canvas.
UISpace ScreenSpace();
// The whole screen in canvas units.
UISpace CanvasSpace(const Canvas& canvas);
// The space of `rect` inside its parent's space.
UISpace ChildSpace(const UISpace& parent, const UIRect& rect);
// The space of an object through its parent chain: a canvas is the screen,
// an object without a UIRect shares its parent's space.
UISpace SpaceOf(const GameObject& object);

}  // namespace engine
