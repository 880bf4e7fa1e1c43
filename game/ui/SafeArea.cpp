/*
 * Turns the safe area from pixels into anchor fractions of the screen, through a per-frame
 * subscription that Start opens.
 */
#include "game/ui/SafeArea.h"

#include "engine/input/Screen.h"
#include "engine/rx/Rx.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIRect.h"

namespace stackshot {

void SafeArea::Awake() { panel = gameObject().GetComponent<engine::UIRect>(); }

void SafeArea::Start() {
    subscription.Dispose();
    subscription = engine::rx::EveryUpdate().Subscribe([this](long) { Refresh(); }).AddTo(*this);
}

void SafeArea::Refresh() {
    const engine::Rect area = engine::Screen::safeArea();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    if (!panel || area == lastSafeArea || width <= 0 || height <= 0) return;
    // Stored only past the checks above, so a screen without a size yet is tried again next frame.
    lastSafeArea = area;
    // With a height of 2000, an area from y 100 and 1800 high gives anchors 0.05 and 0.95.
    panel->anchorMin = {area.x / width, area.y / height};
    panel->anchorMax = {(area.x + area.width) / width, (area.y + area.height) / height};
}

}  // namespace stackshot
