#pragma once
// Draws a frame from what the scene holds (a RenderList from ExtractSceneView)
// and the user interface on top, with OpenGL ES 3.0. Needs a current context
// for its whole life. Order: opaque meshes, instanced by mesh and texture; blob
// shadows on the ground; the sky gradient wherever they left the far plane
// showing; see-through meshes from far to near; world labels and particle
// billboards; the camera's flash; then the user interface in its draw order.
//
// Lighting: the first directional light (or a default sun) with lambert
// diffuse, an ambient term blending sky and ground colours by the normal, and
// fog towards the horizon colour with distance. Without a camera only the sky
// and the user interface are drawn. A frame allocates nothing once the
// buffers have grown to the scene's size.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/IconBook.h"
#include "engine/render/RenderList.h"
#include "engine/render/gl/DrawBatcher.h"
#include "engine/render/gl/IconAtlas.h"
#include "engine/render/gl/FontAtlas.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/MeshData.h"
#include "engine/render/gl/QuadBatch.h"
#include "engine/render/gl/ScenePainter.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/TextureSlots.h"
#include "engine/render/gl/UiPainter.h"

namespace engine {
struct RenderList;
class UISystem;
}  // namespace engine

namespace engine::gl {

class GpuMesh;

struct RendererSettings {
    std::string fontPath = FontAtlas::kDefaultPath;
    std::string fontCachePath;  // where the baked atlas is kept between runs; empty: baked every time
    std::string
        iconCachePath;    // where the icon atlas is kept, as the first IconBook it met made it; empty: drawn every time
    float fogStart = 40;  // world units from the eye
    float fogDensity = 0.009f;
    Color noCameraSky = Color::FromRgb(0x5cc8ff);
};

struct FrameStats {
    int drawCalls = 0;
    size_t instances = 0;
    size_t triangles = 0;  // of meshes
    size_t culled = 0;
    size_t quadVertices = 0;
};

class Renderer {
public:
    // Throws FontError or RendererError.
    explicit Renderer(const RendererSettings& settings = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // `ui` may be null. `width` x `height`: the game's screen, which the user
    // interface's rects are laid out in, drawn with its bottom-left corner at
    // (`x`, `y`) of the framebuffer; the rest of the framebuffer is cleared to
    // the bars' colour.
    void Render(const RenderList& scene, const UISystem* ui, int width, int height, int x = 0, int y = 0);
    // Draws the pictures of `book`'s entries not drawn yet into the icon atlas,
    // which the user interface's images of those sprites then show. Costs
    // nothing once every entry is drawn. The first time, the whole atlas comes
    // from the icon cache when that was made from the same book by the same
    // drawing, and is kept there otherwise.
    void PrepareIcons(const IconBook& book);
    const FrameStats& stats() const { return stats_; }
    bool fontFromCache() const { return font_.fromCache(); }
    bool iconsFromCache() const { return iconsFromCache_; }

private:
    struct MeshProgram {
        Program program;
        GLint viewProjection, eye, texture, toLight, lightColor, ambientSky, ambientGround, fogColor, fog;
        MeshProgram(bool textured, bool pixelFog);
    };
    struct QuadProgram {
        Program program;
        GLint matrix, font;
        explicit QuadProgram(QuadShape shape);
    };
    struct FrameLight {
        Vector3 eye, toLight;
        Color light;
        SkyColors sky;
        float fogStart, fogDensity;
    };
    struct QuadRange {
        size_t begin, end;  // runs of the frame's quad batch
    };
    struct SkyPass {
        Matrix4 screen;
        QuadRange range;
        QuadRange shadows;  // drawn in the world's matrix just before the sky
    };
    void DrawSky(const SkyPass& sky);
    // What follows the opaque meshes: shadows on them, then the sky.
    void DrawShadowsAndSky(const Matrix4& viewProjection, const SkyPass& sky);
    // Opaque meshes, the sky, see-through meshes, then world labels and billboards.
    void DrawMeshes(const RenderList& scene, Vector2 viewport, const SkyColors& sky, const SkyPass& skyPass,
                    QuadRange world);
    // Binds a variant of the mesh program (see meshPrograms_), with this frame's uniforms.
    void UseMeshProgram(int variant, const Matrix4& viewProjection, const FrameLight& light);
    void DrawQuads(const Matrix4& matrix, QuadRange range);
    void EnsureTextures();
    void DrawIcon(const IconModel& model, Rect cell);
    uint64_t IconDrawingDigest() const;
    GLuint MakeTexture(int width, int height, const uint8_t* rgba);  // repeating, mipmapped

    RendererSettings settings_;
    FontAtlas font_;
    // By variant: textured (1) or not, fog per pixel (2) or per vertex.
    std::array<std::unique_ptr<MeshProgram>, 4> meshPrograms_;
    std::array<std::unique_ptr<QuadProgram>, kQuadShapeCount> quadPrograms_;
    std::array<std::array<std::unique_ptr<GpuMesh>, kMeshDetailCount>, kMeshKindCount> meshes_;  // by kind and detail
    GLuint instanceBuffer_ = 0, quadBuffer_ = 0, quadArray_ = 0, fontTexture_ = 0;
    size_t instanceCapacity_ = 0, quadCapacity_ = 0;
    TextureSlots textureSlots_;
    std::vector<GLuint> textures_;  // by slot; slot 0 (and any unknown name) is plain white
    DrawBatcher batcher_;
    QuadBatch quads_;
    std::unique_ptr<IconAtlas> icons_;  // made with the first icon
    RenderList iconScene_;
    UiPainter uiPainter_;
    ScenePainter scenePainter_;
    FrameStats stats_;
    bool iconsFromCache_ = false;
};

}  // namespace engine::gl
