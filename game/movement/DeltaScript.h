#pragma once
// How far the primary pointer moved this frame, measured on a 720 x 1280
// reference screen so that steering feels the same on every screen size.
// One instance per main scene; the steering reads the active one through scr().
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace stackshot {

class DeltaScript : public engine::Component {
public:
    // Gain applied to the scaled pixel movement.
    static constexpr float sens = 0.01f;

    // Class-wide values. They are kept per runtime, which is one application run
    // (tests start several), so the scaling is still worked out once per run.
    struct Shared {
        engine::Ref<DeltaScript> scr;  // empty once its object is destroyed (a reload)
        float mulX = 1;
        float mulY = 1;
        bool once = false;
    };
    static Shared& shared();
    static DeltaScript* scr() { return shared().scr.Get(); }

    float deltaX = 0;
    float deltaY = 0;
    float lastPositionX = 0;
    float lastPositionY = 0;

    void Awake() override;
    void Update() override;
};

}  // namespace stackshot
