/*
 * Finds a button by its object's name with a depth-first walk over the loaded scenes, and gives
 * the screen point at which to press it.
 */
#include "engine/ui/UIQuery.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UILayout.h"

namespace engine {
namespace {

// Returns an active match at once; remembers the first inactive one.
Button* Search(const GameObject& go, std::string_view name, Button*& inactive) {
    if (go.name() == name)
        if (auto* b = go.GetComponent<Button>()) {
            // Only the object's active state counts here; a disabled or non-interactable button
            // still matches.
            if (go.activeInHierarchy()) return b;
            if (!inactive) inactive = b;
        }
    for (const Transform* child : go.transform().children())
        if (Button* b = Search(child->gameObject(), name, inactive)) return b;
    return nullptr;
}

}  // namespace

Button* FindButton(std::string_view name) {
    SceneManager& scenes = Runtime::Current().scenes();
    // Shared by all the searches, so an inactive match is returned only after every scene was
    // searched for an active one.
    Button* inactive = nullptr;
    for (int i = 0; i < scenes.sceneCount(); ++i)
        for (GameObject* root : scenes.GetSceneAt(i).GetRootGameObjects())
            if (Button* b = Search(*root, name, inactive)) return b;
    return inactive;
}

Vector2 ClickPoint(const Button& button) { return SpaceOf(button.gameObject()).ScreenRect().Center(); }

}  // namespace engine
