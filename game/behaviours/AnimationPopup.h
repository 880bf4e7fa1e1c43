#pragma once
// Pops the object in by scale whenever it is enabled (panels, rewards), and in
// or out on request. The default curve overshoots to 1.1 and takes 0.25 s.
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/behaviours/KeyframeCurve.h"

namespace stackshot {

class AnimationPopup : public engine::Component {
public:
    bool ownCurve = false;     // false: the default curve replaces scaleCurve at every pop
    KeyframeCurve scaleCurve;  // curve time to scale factor

    // Forward pops in; `reverse` plays the curve backward, popping out.
    void StartPopup(bool reverse);
    bool IsAnimating() const { return startAnimation; }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void SetupCurve();
    void Apply();

    bool reverse = false;
    bool startAnimation = false;
    float t = 0;
    engine::Vector3 currentScale{1, 1, 1};  // the scale at initialisation
};

}  // namespace stackshot
