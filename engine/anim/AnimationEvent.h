#pragma once
// A call a clip makes at a point of its time: the receivers' function name,
// delivered through AnimationEventReceiver.
#include <string>

namespace engine {

struct AnimationEvent {
    float time = 0;  // normalised, 0..1 of one loop
    std::string functionName;
};

}  // namespace engine
