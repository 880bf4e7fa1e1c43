#include "engine/anim/AnimationEventReceiver.h"

#include <memory>

#include "engine/base/Guard.h"
#include "engine/scene/GameObject.h"

namespace engine {

int SendAnimationEvent(GameObject& target, std::string_view function) {
    int receivers = 0;
    // By index: a receiver may add components to the object. One may destroy the
    // object too: the receivers after it are gone with it.
    const std::shared_ptr<bool> alive = target.LifeToken();
    const auto& components = target.components();
    for (size_t i = 0; *alive && i < components.size(); ++i) {
        auto* receiver = dynamic_cast<AnimationEventReceiver*>(components[i].get());
        if (!receiver) continue;
        ++receivers;
        Guarded("OnAnimationEvent", [receiver, function] { receiver->OnAnimationEvent(function); });
    }
    return receivers;
}

}  // namespace engine
