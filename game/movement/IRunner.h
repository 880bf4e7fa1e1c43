#pragma once
// The runner as the stack sees it: where it is, the tower's base it carries and
// the movement it runs with. The runner implements it; the stickmen find it in
// the loaded scenes, so they need not know the runner's own module. It neither
// moves anything nor caches what it finds.
#include "engine/math/Vector.h"
#include "engine/runtime/Runtime.h"

namespace engine {
class Transform;
}  // namespace engine

namespace stackshot {

class SlideMovement;

class IRunner {
public:
    virtual ~IRunner() = default;
    virtual engine::Vector3 RunnerPosition() const = 0;
    virtual engine::Transform* Root() const = 0;                  // the tower's base; may be null
    virtual stackshot::SlideMovement* SlideMovement() const = 0;  // may be null
};

// The first active runner in the loaded scenes; null without one.
inline IRunner* FindRunner() { return engine::Runtime::Current().scenes().FindObjectOfType<IRunner>(); }

}  // namespace stackshot
