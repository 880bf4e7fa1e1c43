#pragma once
// Raisers for the steps of a component's life.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace stackshot::framework {

// When the object initialises.
class InitRaiser : public engine::Component {
public:
    engine::Event<> onHappened;
    void Awake() override { onHappened.Invoke(); }
};

// On the object's first frame.
class FirstFrameRaiser : public engine::Component {
public:
    engine::Event<> onHappened;
    void Start() override { onHappened.Invoke(); }
};

// Each time the component is enabled.
class EnableRaiser : public engine::Component {
public:
    engine::Event<> onHappened;
    void OnEnable() override { onHappened.Invoke(); }
};

// Each time the component is disabled.
class DisableRaiser : public engine::Component {
public:
    engine::Event<> onHappened;
    void OnDisable() override { onHappened.Invoke(); }
};

}  // namespace stackshot::framework
