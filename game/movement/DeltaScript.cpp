/*
 * Turns pointer positions into per-frame steering deltas. The first instance to wake claims the
 * shared slot and works out the screen scale; Update then measures from the last position while
 * the button is held.
 */
#include "game/movement/DeltaScript.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace stackshot {

DeltaScript::Shared& DeltaScript::shared() { return engine::Runtime::Get<Shared>(); }

void DeltaScript::Awake() {
    Shared& s = shared();
    // A second instance switches itself off, so the active one keeps the slot until it is
    // destroyed.
    if (DeltaScript* active = s.scr.Get(); active && active != this) {
        SetEnabled(false);
        return;
    }
    s.scr = this;
    if (s.once) return;
    // A screen the platform has not sized yet must not turn steering infinite.
    s.mulX = 720.0f / static_cast<float>(std::max(1, engine::Screen::width()));
    s.mulY = 1280.0f / static_cast<float>(std::max(1, engine::Screen::height()));
    s.once = true;
}

void DeltaScript::Update() {
    const engine::Vector2 p = engine::Input::mousePosition();
    // Starting from the press point makes the first delta 0 instead of a jump from the previous
    // touch.
    if (engine::Input::GetMouseButtonDown(0)) {
        lastPositionX = p.x;
        lastPositionY = p.y;
    }
    if (engine::Input::GetMouseButton(0)) {
        const Shared& s = shared();
        deltaX = (p.x - lastPositionX) * s.mulX * sens;
        deltaY = (p.y - lastPositionY) * s.mulY * sens;
        lastPositionX = p.x;
        lastPositionY = p.y;
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        deltaX = 0;
        deltaY = 0;
    }
}

}  // namespace stackshot
