#pragma once
// How a particle system is drawn: its material (shared, so an effect can take the
// colour of what it came from by pointing at that object's material) and its mesh.
#include "engine/renderdata/MeshKind.h"

namespace engine {

class Material;

struct ParticleSystemRenderer {
    Material* sharedMaterial = nullptr;  // null: plain white
    MeshKind mesh = MeshKind::Quad;      // Quad: camera-facing billboards
    bool enabled = true;
};

}  // namespace engine
