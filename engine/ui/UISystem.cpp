/*
 * Keeps the enabled canvases in order, finds the topmost graphic under a point and turns presses
 * into button clicks. In the input phase TrackPointer takes the primary finger, looks up the
 * button under it through ButtonAt and Raycast, and holds it from press to release. Input uses the
 * same Raycast through its hit tester.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/base/Guard.h"
#include "engine/runtime/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

UISystem::UISystem() : runtime_(&Runtime::Current()) {
    // Input first: its hook must run before ours in the same phase.
    input_ = &runtime_->Service<Input>();
    input_->SetGuiHitTester([this](Vector2 p) { return Raycast(p) != nullptr; });
    hook_ = runtime_->AddHook(Phase::Input, [this] { TrackPointer(); });
    canvases_.reserve(8);
}

// The hit tester and the hook both captured `this`, so neither may outlive the system.
UISystem::~UISystem() {
    // Services go in reverse order of creation: Input is still there.
    input_->SetGuiHitTester(nullptr);
    runtime_->RemoveHook(hook_);
}

UISystem& UISystem::Current() { return Runtime::Get<UISystem>(); }

void UISystem::Register(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) != canvases_.end()) return;
    // Inserting before the first higher order keeps equal orders in the sequence they were
    // registered.
    auto after = std::find_if(canvases_.begin(), canvases_.end(),
                              [&](const Canvas* c) { return c->sortOrder() > canvas.sortOrder(); });
    canvases_.insert(after, &canvas);
}

void UISystem::Unregister(Canvas& canvas) { std::erase(canvases_, &canvas); }

Graphic* UISystem::Raycast(Vector2 p) const {
    struct Hit {
        Vector2 p;
        const Graphic* top = nullptr;
    } hit{p};
    WalkCanvases(
        canvases_,
        [](void* c, const UIDrawItem& item) {
            auto& h = *static_cast<Hit*>(c);
            // Each later hit replaces the one before, so the item drawn last, on top, wins.
            if (item.graphic->raycastTarget && item.blocksRaycasts && item.rect.Contains(h.p)) h.top = item.graphic;
        },
        &hit);
    return const_cast<Graphic*>(hit.top);
}

Button* UISystem::ButtonAt(Vector2 p) const {
    Graphic* g = Raycast(p);
    if (!g) return nullptr;
    // The hit may be a label or icon inside a button, so the parents are searched too; a disabled
    // button is passed over.
    for (const Transform* t = &g->transform(); t; t = t->parent())
        if (auto* b = t->gameObject().GetComponent<Button>(); b && b->IsActiveAndEnabled()) return b;
    return nullptr;
}

void UISystem::TrackPointer() {
    const Finger* f = input_->primary();
    if (!f) return;
    if (f->down) {
        Button* b = ButtonAt(f->screenPosition);
        pressed_ = b && b->IsInteractable() ? b : nullptr;
    }
    // Not an else: a tap that goes down and up within one frame still clicks.
    if (f->up) {
        Button* pressed = pressed_.Get();
        pressed_.Reset();
        if (pressed && pressed == ButtonAt(f->screenPosition) && pressed->IsInteractable())
            Guarded("button click", [pressed] { pressed->onClick.Invoke(); });
    }
}

Graphic* UIRaycast(Vector2 screenPx) { return UISystem::Current().Raycast(screenPx); }

}  // namespace engine
