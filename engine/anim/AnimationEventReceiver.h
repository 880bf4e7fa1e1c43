#pragma once
// Where clip events go: every component on the playing object that implements
// this interface gets each event's function name, in the order of the object's
// components (disabled components included); each acts on the names it knows. Implement it beside Component:
//
//   struct Shooter : Component, AnimationEventReceiver {
//       void OnAnimationEvent(std::string_view function) override { if (function == "Fire") Shoot(); }
//   };
#include <string_view>

namespace engine {

class GameObject;

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view function) = 0;
};

// Calls every receiver on `target`, each Guarded (a throwing receiver is logged and
// the others still run; one that destroys `target` ends the delivery). Returns how
// many were called. Allocates nothing.
int SendAnimationEvent(GameObject& target, std::string_view function);

}  // namespace engine
