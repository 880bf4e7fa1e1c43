#pragma once
// Root of a screen-space user interface tree. Its rect is the whole screen;
// layouts are authored at the reference resolution and scaled with the screen,
// matching its width, its height, or a blend of both (in log space, so that a
// half-way match treats doubling and halving alike). Fitting instead scales
// with the screen's shorter side as long as the reference's other side still
// fits: a tall phone keeps the width and gains height, a squat tablet keeps
// the height and gains width, and no element laid out for the reference ever
// leaves the screen.
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class UISystem;

class Canvas : public Component {
public:
    Vector2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0;  // 0: match the width, 1: match the height
    bool fitReference = false;     // true: ignore the match and fit the reference inside the screen

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // Canvases draw (and take raycasts) in ascending order; equal orders in the
    // order they were enabled.
    int sortOrder() const { return sortOrder_; }
    void SetSortOrder(int order);

    void OnEnable() override;
    void OnDisable() override;

private:
    int sortOrder_ = 0;
    UISystem* system_ = nullptr;  // where it is registered while enabled
};

}  // namespace engine
