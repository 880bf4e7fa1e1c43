/*
 * Turns anchors, pivots and scales into screen rectangles. SpaceOf recurses up the parents to a
 * canvas or the root, then applies ChildSpace on the way back down.
 */
#include "engine/ui/UILayout.h"

#include <cmath>

#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"

namespace engine {
namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

Rect UISpace::ScreenRect() const {
    Vector2 a = origin + Mul(scale, min);
    Vector2 b = origin + Mul(scale, min + size);
    // A negative scale mirrors the rect; the screen rect stays positive.
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

UISpace ScreenSpace() { return {{}, {1, 1}, {}, Screen::size()}; }

UISpace CanvasSpace(const Canvas& canvas) {
    float s = canvas.ScaleFactor();
    // Divided by the scale so that the rect still covers the screen: 1440 pixels at scale 2 are
    // 720 units.
    return {{}, {s, s}, {}, Screen::size() / s};
}

UISpace ChildSpace(const UISpace& parent, const UIRect& rect) {
    Vector2 anchorLow = parent.min + Mul(parent.size, rect.anchorMin);
    Vector2 span = Mul(parent.size, rect.anchorMax - rect.anchorMin);
    // sizeDelta adds to the anchor span: in a parent 100 wide, anchors 0 and 1 with -20 give 80.
    // Equal anchors make the span 0, so sizeDelta is the whole size.
    Vector2 size = span + rect.sizeDelta;
    Vector2 pivotAt = anchorLow + Mul(span, rect.pivot) + rect.anchoredPosition();
    Vector3 ls = rect.transform().localScale();
    return {parent.origin + Mul(parent.scale, pivotAt), Mul(parent.scale, {ls.x, ls.y}), Mul(rect.pivot, size) * -1.0f,
            size};
}

UISpace SpaceOf(const GameObject& object) {
    // A canvas ends the climb; its own parents and UIRect play no part.
    if (auto* canvas = object.GetComponent<Canvas>()) return CanvasSpace(*canvas);
    const Transform* parent = object.transform().parent();
    UISpace space = parent ? SpaceOf(parent->gameObject()) : ScreenSpace();
    if (auto* rect = object.GetComponent<UIRect>()) return ChildSpace(space, *rect);
    return space;
}

}  // namespace engine
