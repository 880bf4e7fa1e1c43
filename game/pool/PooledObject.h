#pragma once
// Optional component on a pooled item: places and activates it, and sends it
// back to its pool after a lifetime.
#include <string>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/rx/Subscription.h"
#include "engine/scene/Component.h"

namespace stackshot {

class PooledObject : public engine::Component {
public:
    float lifeTime = 0;    // seconds; 0 or less: out until its holder deactivates it
    std::string poolName;  // the pool of the last Spawn

    // Places and activates the item; with a lifetime, Kill follows after it
    // unless the item is disabled first.
    void Spawn(std::string_view pool, engine::Vector3 position, engine::Quaternion rotation);
    // Back to the pool (when the pool's zero-length timer fires, not within the call).
    void Kill();

    void OnDisable() override;

private:
    engine::rx::Subscription lifeTimer_;
};

}  // namespace stackshot
