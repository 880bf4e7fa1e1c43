/*
 * Copies the shared material on demand; a replaced copy is freed, which ends references returned
 * for it earlier.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

Material& MeshRenderer::material() {
    if (HasInstanceMaterial()) return *instance_;
    auto copy = sharedMaterial ? std::make_unique<Material>(*sharedMaterial) : std::make_unique<Material>();
    copy->name += " (Instance)";
    instance_ = std::move(copy);
    sharedMaterial = instance_.get();
    return *instance_;
}

}  // namespace engine
