#pragma once
#include "engine/math/Vector.h"

namespace stackshot {

// A track object the runner collects by touching it (gates, stickman cards).
// Implemented by components; the runner calls every one on the touched object.
class ICollectable {
public:
    virtual ~ICollectable() = default;
    virtual void Collect(engine::Vector3 collectPosition) = 0;
};

}  // namespace stackshot
