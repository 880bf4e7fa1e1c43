/*
 * Finds the button's Image on demand and works out whether it may be pressed, from its own state
 * and the groups around it.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

Image* Button::targetGraphic() const { return gameObject().GetComponent<Image>(); }

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && GroupStateOf(gameObject()).interactable;
}

}  // namespace engine
