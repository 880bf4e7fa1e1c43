#pragma once
// Press feedback and click handling for a user-interface element: pressed, it
// shrinks a little; released, it grows back. Its function runs on the click
// (down and up on the element) or, with `callOnHold`, as soon as it is pressed.
#include "engine/base/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace stackshot {

class ButtonClick : public engine::Component {
public:
    bool singleClick = false;  // the function runs on the first click only
    bool callOnHold = false;
    engine::Event<> onClick;
    engine::Event<> onRelease;

    // The element's pointer notifications; Update feeds them from the primary
    // pointer, and a test or another input source may call them directly.
    void OnPointerDown();
    void OnPointerUp();
    void OnPointerClick();

    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void CallFunction();
    bool PointerOverMe() const;

    bool _clickedOnce = false;  // for as long as the component lives
    bool startAnimate = false;
    bool animateUp = false;
    bool firstDown = true;
    bool pressed = false;                   // a press went down on the element and is not released yet
    engine::Vector3 currentScale{1, 1, 1};  // the rest scale
};

}  // namespace stackshot
