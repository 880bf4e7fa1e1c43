#pragma once
// One-line destroy helpers for wired callbacks. Destruction is deferred to the
// frame's destroy phase, as every destroy.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace stackshot::framework {

// Destroy() destroys `componentToDestroy` (if it still exists).
class DestroyComponent : public engine::Component {
public:
    engine::Ref<engine::Component> componentToDestroy;
    void Destroy();
};

// Destroy() destroys this component's own object.
class DestroySceneObject : public engine::Component {
public:
    void Destroy();
};

// Destroys its own object `delay` seconds (scaled time) after its first frame.
class DestroyAfter : public engine::Component {
public:
    float delay = 0;
    void Start() override;
};

}  // namespace stackshot::framework
