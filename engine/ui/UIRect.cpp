/*
 * Keeps the anchored position in the Transform's local x and y, with no second copy to hold in
 * step, and leaves the screen rectangle to the layout code.
 */
#include "engine/ui/UIRect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILayout.h"

namespace engine {

Vector2 UIRect::anchoredPosition() const {
    Vector3 p = transform().localPosition();
    return {p.x, p.y};
}

void UIRect::SetAnchoredPosition(Vector2 p) {
    Vector3 old = transform().localPosition();
    // The old z goes back in, so a move in the plane keeps the depth.
    transform().SetLocalPosition({p.x, p.y, old.z});
}

void UIRect::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    SetAnchoredPosition({0, 0});
}

Rect UIRect::ScreenRect() const { return SpaceOf(gameObject()).ScreenRect(); }

}  // namespace engine
