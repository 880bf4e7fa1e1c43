/*
 * Stores a new center or size, then reports it through ShapeChanged.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

void MeshCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void MeshCollider::SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
}

}  // namespace engine
