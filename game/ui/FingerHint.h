#pragma once
// A hint that shows how to steer: its rect slides from side to side about the
// place it was laid out at, easing at each end like a finger that turns back,
// and fades a little while it turns. It draws only; touches go through it.
// It keeps time of its own (unscaled), so a paused game still shows it moving.
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class UIRect;
}  // namespace engine

namespace stackshot {

class FingerHint : public engine::Component {
public:
    float travel = 150;   // canvas units either side of the rest place
    float period = 1.6f;  // seconds for a slide there and back

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Where the hint sits `seconds` into its slide: -1 at the left end, 1 at the right.
    static float SlideAt(float seconds, float period);

private:
    engine::UIRect* rect = nullptr;
    engine::Image* image = nullptr;
    engine::Vector2 rest{};
    float elapsed = 0;
};

}  // namespace stackshot
