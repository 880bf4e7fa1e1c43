/*
 * Walks each outermost canvas depth first and hands its graphics to the visitor with screen rect,
 * color and group state already worked out. Space and group state go down by value, so what one
 * branch changes never reaches its siblings.
 */
#include "engine/ui/UIWalk.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIRect.h"

namespace engine {
namespace {

struct Walker {
    UIVisitFn fn;
    void* context;

    void Visit(const GameObject& go, UISpace space, UIGroupState groups) const {
        if (!go.activeInHierarchy()) return;
        // A canvas replaces the inherited space, even when nested; an object with neither
        // component passes its parent's space on unchanged.
        if (auto* canvas = go.GetComponent<Canvas>()) space = CanvasSpace(*canvas);
        else if (auto* rect = go.GetComponent<UIRect>()) space = ChildSpace(space, *rect);
        // Groups are folded in before any graphic is visited, so a CanvasGroup affects the
        // graphics on its own object wherever it stands in the component list.
        for (auto& c : go.components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->IsActiveAndEnabled()) groups = groups.With(*g);
        Rect rect = space.ScreenRect();
        for (auto& c : go.components()) {
            auto* graphic = dynamic_cast<const Graphic*>(c.get());
            if (!graphic || !graphic->IsActiveAndEnabled()) continue;
            Color color = graphic->color;
            color.a *= groups.alpha;
            fn(context, {graphic, dynamic_cast<const Image*>(graphic), dynamic_cast<const Text*>(graphic), rect, color,
                         std::fabs(space.scale.y), groups.blocksRaycasts, groups.interactable});
        }
        const auto& children = go.transform().children();
        for (size_t i = 0; i < children.size(); ++i) Visit(children[i]->gameObject(), space, groups);
    }
};

// Only an enabled outer canvas counts. Below a disabled one, this canvas is walked as a root of
// its own.
bool InsideAnotherCanvas(const Canvas& canvas) {
    for (const Transform* t = canvas.transform().parent(); t; t = t->parent())
        if (auto* outer = t->gameObject().GetComponent<Canvas>(); outer && outer->IsActiveAndEnabled()) return true;
    return false;
}

}  // namespace

void WalkCanvases(const std::vector<Canvas*>& canvases, UIVisitFn fn, void* context) {
    Walker walker{fn, context};
    for (const Canvas* canvas : canvases) {
        if (InsideAnotherCanvas(*canvas)) continue;
        // Groups above the canvas still count.
        const Transform* parent = canvas->transform().parent();
        // Starts at the parent because Visit adds the canvas object's own group; starting at the
        // canvas would apply that group twice.
        UIGroupState groups = parent ? GroupStateOf(parent->gameObject()) : UIGroupState{};
        walker.Visit(canvas->gameObject(), CanvasSpace(*canvas), groups);
    }
}

}  // namespace engine
