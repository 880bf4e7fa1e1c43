#pragma once
// Settings for a whole UI subtree; nested groups multiply (alpha) or combine
// (both flags must hold). A disabled group has no effect.
#include "engine/scene/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// What the groups above (and on) an object add up to.
struct UIGroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    UIGroupState With(const CanvasGroup& g) const {
        return {alpha * g.alpha, interactable && g.interactable, blocksRaycasts && g.blocksRaycasts};
    }
};

// The enabled groups on `object` and its parents.
UIGroupState GroupStateOf(const GameObject& object);

}  // namespace engine
