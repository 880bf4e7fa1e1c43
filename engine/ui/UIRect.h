#pragma once
// The rectangle of a user interface object, placed within its parent's rect:
// there, anchorMin and anchorMax (0..1 each axis) place the anchor corners;
// sizeDelta is how much larger the rect is than the anchors' span; the pivot
// (0..1 in the rect) is where the rect is placed and scaled about. The anchored
// position, the pivot's offset from the anchor reference point (the anchors'
// span blended by the pivot), is the Transform's localPosition x/y, in the
// parent's units (canvas units under unscaled parents).
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class UIRect : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    // Fills the parent: anchors at its corners, no size delta, no offset.
    void Stretch();
    // Through the parent chain up to the canvas (the whole screen).
    Rect ScreenRect() const;
};

}  // namespace engine
