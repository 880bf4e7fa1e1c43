/*
 * Wraps props along z into a window that moves with the followed object, once per late update.
 */
#include "game/behaviours/ScrollingScenery.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

namespace stackshot {

void ScrollingScenery::Place(float followZ) {
    // Negated so that a NaN length is turned away along with zero and negative ones.
    if (!(length > 0)) return;
    const float start = followZ - behind;
    for (engine::Transform* prop : props) {
        if (!prop) continue;
        engine::Vector3 p = prop->localPosition();
        if (p.z >= start && p.z < start + length) continue;  // most frames: no transform is touched
        // With followZ 100 and the defaults, start is 76: a prop at 70 goes to 76 + 194 = 270.
        p.z = start + engine::Mathf::Repeat(p.z - start, length);
        prop->SetLocalPosition(p);
    }
    if (ground) {
        engine::Vector3 g = ground->localPosition();
        g.z = followZ;
        ground->SetLocalPosition(g);
    }
}

void ScrollingScenery::LateUpdate() {
    if (follow) Place(follow->position().z);
}

}  // namespace stackshot
