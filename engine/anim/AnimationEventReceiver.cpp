#include "engine/anim/AnimationEventReceiver.h"

#include "engine/base/Guard.h"
#include "engine/scene/GameObject.h"

namespace engine {

int SendAnimationEvent(GameObject& target, std::string_view function) {
    int receivers = 0;
    // By index: a receiver may add components to the object.
    const auto& components = target.components();
    for (size_t i = 0; i < components.size(); ++i) {
        auto* receiver = dynamic_cast<AnimationEventReceiver*>(components[i].get());
        if (!receiver) continue;
        ++receivers;
        Guarded("OnAnimationEvent", [receiver, function] { receiver->OnAnimationEvent(function); });
    }
    return receivers;
}

}  // namespace engine
