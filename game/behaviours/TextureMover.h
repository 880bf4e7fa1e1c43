#pragma once
// Scrolls the main texture of a renderer (conveyor belts, flowing water).
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace stackshot {

class TextureMover : public engine::Component {
public:
    engine::MeshRenderer* rndr = nullptr;  // unset: the renderer on this object
    engine::Vector2 movement{};            // texture units per second

    void Start() override;
    void Update() override;

private:
    engine::Material* mat = nullptr;  // the renderer's own copy: other users of the material stay still
};

}  // namespace stackshot
