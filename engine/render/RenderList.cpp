#include "engine/render/RenderList.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace engine {

Matrix4 CameraItem::Projection(float aspect) const {
    // Without a camera nothing is drawn; Camera's defaults keep callers simple.
    if (!camera) return Matrix4::Perspective(60, aspect, 0.3f, 1000);
    return camera->projectionMatrix(camera->hasOwnAspect() ? camera->aspect() : aspect);
}

void RenderList::Reserve(size_t drawCount, size_t textCount, size_t particleCount, size_t lightCount, size_t componentCount,
                         size_t shadowCount) {
    draws.reserve(drawCount);
    texts.reserve(textCount);
    particles.reserve(particleCount);
    lights.reserve(lightCount);
    shadows.reserve(shadowCount);
    // Every drawn thing is a component, and most objects carry a few more.
    scratch.reserve(std::max(componentCount, 4 * (drawCount + textCount + particleCount + lightCount)));
}

void RenderList::Clear() {
    draws.clear();
    texts.clear();
    particles.clear();
    lights.clear();
    shadows.clear();
    scratch.clear();
    camera = CameraItem{};
}

}  // namespace engine
