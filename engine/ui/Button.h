#pragma once
// A pressable graphic: a press and a release of the primary pointer over it
// (or over a child graphic) invoke onClick, if it is interactable then. Its
// target graphic is the Image on the same object.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {

class Image;

class Button : public Component {
public:
    Event<> onClick;
    bool interactable = true;

    Image* targetGraphic() const;
    // Active, enabled, interactable and not inside a non-interactable CanvasGroup.
    bool IsInteractable() const;
};

}  // namespace engine
