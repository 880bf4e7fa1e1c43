#include "engine/renderdata/MeshKind.h"

namespace engine {

const char* ToString(MeshKind kind) {
    switch (kind) {
        case MeshKind::Box: return "Box";
        case MeshKind::Cylinder: return "Cylinder";
        case MeshKind::Sphere: return "Sphere";
        case MeshKind::Capsule: return "Capsule";
        case MeshKind::HexPrism: return "HexPrism";
        case MeshKind::Plane: return "Plane";
        case MeshKind::Quad: return "Quad";
    }
    return "?";
}

}  // namespace engine
