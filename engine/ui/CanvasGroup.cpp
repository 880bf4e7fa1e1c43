/*
 * Climbs from an object to its root, folding each active, enabled CanvasGroup into one state: two
 * nested alphas of 0.5 give 0.25.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace engine {

UIGroupState GroupStateOf(const GameObject& object) {
    UIGroupState state;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (auto& c : t->gameObject().components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->IsActiveAndEnabled()) state = state.With(*g);
    return state;
}

}  // namespace engine
