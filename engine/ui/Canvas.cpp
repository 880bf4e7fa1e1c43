/*
 * Works out how many screen pixels a canvas unit takes, and keeps the canvas registered with the
 * UI system while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UISystem.h"

namespace engine {

float Canvas::ScaleFactor() const {
    Vector2 screen = Screen::size();
    // A minimised window may report no size; never scale to nothing.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    if (fitReference) return std::fmin(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    // A 1440x1280 screen with a 720x1280 reference gives logs of 1 and 0; a match of 0.5 yields
    // 2^0.5, about 1.41.
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

void Canvas::SetSortOrder(int order) {
    if (order == sortOrder_) return;
    // The system places a canvas by its order on registering, so it must leave and re-enter to
    // move.
    if (system_) system_->Unregister(*this);
    sortOrder_ = order;
    if (system_) system_->Register(*this);
}

void Canvas::OnEnable() {
    system_ = &Runtime::Get<UISystem>();
    system_->Register(*this);
}

void Canvas::OnDisable() {
    if (system_) system_->Unregister(*this);
    system_ = nullptr;
}

}  // namespace engine
