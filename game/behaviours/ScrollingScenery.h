#pragma once
// Props beside the track that keep pace with the runner, so its speed reads: a
// fixed set of objects spread over one stretch of `length` along z, and each
// that falls more than `behind` behind the followed object comes back in
// front, `length` further on. The same few objects pass by for ever. `ground`
// (when set) slides along with the followed object, so its far edge never
// comes into view. It only moves transforms, after every per-frame update: it
// makes and destroys nothing as it runs, and nothing in the game reads where
// the props are.
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace stackshot {

class ScrollingScenery : public engine::Component {
public:
    engine::Transform* follow = nullptr;
    engine::Transform* ground = nullptr;
    float length = 200;  // of the stretch the props cover
    float behind = 24;   // how far behind the followed object a prop may fall
    std::vector<engine::Transform*> props;

    // Puts every prop in the stretch from `followZ - behind`, keeping its place
    // within the repeating pattern, and the ground under `followZ`.
    void Place(float followZ);
    void LateUpdate() override;
};

}  // namespace stackshot
