#pragma once
// Whatever a bullet can hurt. A bullet calls TakeDamage on every component of
// the object it hits that implements this, so one object may carry several
// independent reactions to the same hit.
#include "engine/math/Vector.h"

namespace stackshot {

class IDamageable {
public:
    virtual ~IDamageable() = default;
    // `hitpoint` is the bullet's world position when it hit.
    virtual void TakeDamage(float damage, engine::Vector3 hitpoint) = 0;
};

}  // namespace stackshot
