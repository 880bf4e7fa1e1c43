#pragma once
// The user interface of one runtime (a service: Runtime::Service<UISystem>(),
// created by the first enabled Canvas). It keeps the canvases in draw order,
// hit-tests them, tells Input which points are over the interface, and turns
// presses and releases of the primary pointer into button clicks: in the Input
// phase, after input is applied, a press over a button remembers it and a
// release over the same button, still interactable, invokes its onClick.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIWalk.h"

namespace engine {

class Button;
class Canvas;
class Graphic;
class Input;
class Runtime;

class UISystem {
public:
    UISystem();  // on the current runtime
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    static UISystem& Current();

    // The topmost graphic under the point that takes raycasts: active, enabled,
    // a raycast target, not under a CanvasGroup that blocks no raycasts.
    Graphic* Raycast(Vector2 screenPx) const;
    // The button a press at the point reaches: the nearest one on or above the
    // graphic hit there (interactable or not).
    Button* ButtonAt(Vector2 screenPx) const;

    // Every visible graphic (alpha above zero) in draw order, for a renderer:
    // fn(const UIDrawItem&). Allocates nothing.
    template <class F>
    void VisitGraphics(F&& fn) const {
        using Fn = std::remove_reference_t<F>;
        WalkCanvases(
            canvases_,
            [](void* c, const UIDrawItem& item) {
                if (item.color.a > 0) (*static_cast<Fn*>(c))(item);
            },
            const_cast<void*>(static_cast<const void*>(&fn)));
    }

    // Enabled canvases in draw order (kept by Canvas).
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

private:
    void TrackPointer();  // the Input phase hook

    Runtime* runtime_;
    Input* input_;
    uint32_t hook_;
    std::vector<Canvas*> canvases_;
    Ref<Button> pressed_;
};

// UISystem::Current().Raycast(screenPx).
Graphic* UIRaycast(Vector2 screenPx);

}  // namespace engine
