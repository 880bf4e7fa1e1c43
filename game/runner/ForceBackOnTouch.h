#pragma once
// A track pad that throws whatever can be knocked back (the runner) backwards in
// one jump, and tells it when the jump has landed.
#include "engine/scene/Component.h"

namespace stackshot {

class ForceBackOnTouch : public engine::Component {
public:
    float jumpDistance = 5;
    float jumpPower = 2;
    float jumpTime = 0.5f;
    bool workOnce = false;
    bool Enable = false;  // set when the component initialises

    bool Worked() const { return worked; }

    void Awake() override { Enable = true; }
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool worked = false;
};

}  // namespace stackshot
