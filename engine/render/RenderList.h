#pragma once
// What one frame draws, read from the scene by ExtractSceneView. The lists are
// owned by the caller and kept between frames: once their capacity suffices,
// filling them allocates nothing. Text, texture names and particles are views
// into the scene: valid until the scene changes (use them within the frame).
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/particles/Particle.h"
#include "engine/render/Light.h"
#include "engine/render/Matrix4.h"
#include "engine/renderdata/MeshKind.h"
#include "engine/ui/Text.h"

namespace engine {

class Camera;
class Component;
class MeshRenderer;
class ParticleSystem;
class TextMesh;

// A material's drawable part.
struct Surface {
    Color color = Color::White();
    std::string_view texture;  // empty: plain colour
    Vector2 textureOffset{};
    Vector2 textureScale{1, 1};
};

struct DrawItem {
    Matrix4 world;     // object pose times the renderer's mesh offset and scale
    Vector3 position;  // the mesh centre in the world
    Quaternion rotation;
    Vector3 scale;  // the mesh's world size along its own axes
    MeshKind mesh = MeshKind::Box;
    Surface surface;
    bool castShadows = true;
    const MeshRenderer* renderer = nullptr;
};

struct TextItem {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    std::string_view text;
    float lineHeight = 1;  // world units, object scale not included
    Color color = Color::White();
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool faceCamera = false;
    float maxWidth = 0;  // world units, object scale not included; 0: no limit
    const TextMesh* label = nullptr;
};

struct ParticleItem {
    Matrix4 toWorld;  // simulation space to world (identity for world-space systems)
    std::span<const Particle> particles;
    MeshKind mesh = MeshKind::Quad;
    Surface surface;
    const ParticleSystem* system = nullptr;
};

// A blob shadow as it lies on the ground this frame.
struct ShadowItem {
    Vector3 centre;  // on the ground
    float radius = 0;
    float opacity = 0;
};

struct CameraItem {
    const Camera* camera = nullptr;  // null: the scene has no active camera
    Vector3 position;                // the eye, shake included
    Quaternion rotation;
    Matrix4 view;  // world to view
    Color backgroundColor = Color::Black();
    Color flash = Color(1, 1, 1, 0);  // a tint over the whole view; alpha 0: none

    // The camera's projection for a viewport of `aspect` (width / height), or for
    // the camera's own aspect when it was given one.
    Matrix4 Projection(float aspect) const;
};

struct LightItem {
    LightType type = LightType::Directional;
    Vector3 position;
    Vector3 direction;  // where it shines (the object's forward)
    Color color = Color::White();
    float intensity = 1;
    float range = 10;
    bool castShadows = false;
};

struct RenderList {
    std::vector<DrawItem> draws;
    std::vector<TextItem> texts;
    std::vector<ParticleItem> particles;
    std::vector<LightItem> lights;
    std::vector<ShadowItem> shadows;
    CameraItem camera;

    std::vector<Component*> scratch;  // the extraction's working list

    void Reserve(size_t drawCount, size_t textCount = 64, size_t particleCount = 64, size_t lightCount = 8,
                 size_t componentCount = 0, size_t shadowCount = 256);
    void Clear();
};

}  // namespace engine
