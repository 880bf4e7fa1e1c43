#pragma once
// Draws one built-in mesh with a material. The mesh offset and scale place the
// mesh inside the object without scaling its transform (a template can draw a
// box of size (w, h, d) centred on the object while children keep scale 1).
//
// Materials: sharedMaterial is shared with every renderer that uses it, so a
// change to it recolours all of them; material() gives this renderer its own copy, made on the first call
// from the shared one and from then on also what sharedMaterial points at, so
// changing it recolours this renderer only. Assigning another sharedMaterial
// leaves the copy unused; the next material() copies the new one. The copy lives
// as long as the renderer.
#include <memory>

#include "engine/math/Vector.h"
#include "engine/renderdata/Material.h"
#include "engine/renderdata/MeshKind.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshKind kind, Material* material = nullptr) : mesh(kind), sharedMaterial(material) {}

    MeshKind mesh = MeshKind::Box;
    Material* sharedMaterial = nullptr;  // null: plain white
    Vector3 meshOffset{};                // in the object's local space
    Vector3 meshScale{1, 1, 1};
    bool castShadows = true;

    Material& material();
    bool HasInstanceMaterial() const { return instance_ && sharedMaterial == instance_.get(); }

private:
    std::unique_ptr<Material> instance_;
};

}  // namespace engine
