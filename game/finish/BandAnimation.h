#pragma once
// Scrolls a conveyor band's textures. At the end of every frame each material
// in turn gets the current offset, which then steps down by
// GameConfig.BandAnimationSpeed / 100: one step per material per frame, whatever
// the frame time. Disabling it puts every material back at offset zero, so
// shared materials are left clean.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/seq/Sequence.h"

namespace engine {
class Material;
}

namespace stackshot {

class BandAnimation : public engine::Component {
public:
    std::vector<engine::Material*> bandMaterials;
    engine::Vector2 offset{};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::seq::Sequence Scroll();
};

}  // namespace stackshot
