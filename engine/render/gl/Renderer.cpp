/*
 * Draws a frame in two stages. Render first lays all flat shapes into one quad batch, noting which
 * runs belong to the sky, shadows, world and interface, and uploads it; then the passes draw the
 * instanced meshes and those ranges in order. GL state is shared between the passes, so each sets
 * what it needs and some rely on what the one before left, above all the depth mask. PrepareIcons
 * uses the same batcher, instance buffer and mesh programs to draw models into the icon atlas,
 * which DrawQuads reads for icon runs.
 */
#include "engine/render/gl/Renderer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/platform/CacheFile.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/MeshData.h"
#include "engine/render/gl/MipChain.h"
#include "engine/render/gl/ProceduralTexture.h"
#include "engine/ui/UISystem.h"

namespace engine::gl {
namespace {

constexpr size_t kInitialItems = 4096;
// Raised whenever the same models on the same driver come out as other icons
// (DrawIcon, the batching and detail it goes through, how programs are
// compiled), so that icon atlases kept by earlier builds are drawn again.
constexpr uint32_t kIconDrawing = 1;
constexpr platform::CacheKind kIconCacheKind = {'S', 'S', 'I', 'C', 'O', 'N', 'S', '1'};
constexpr size_t kInitialQuadVertices = 16384;
// A sun from above, a little from the right and behind the camera.
constexpr Vector3 kDefaultSunDirection{-0.35f, -0.85f, 0.4f};
constexpr float kDiffuse = 0.62f;
// Beside a game narrower than its window.
constexpr Color kBarColor{0.08f, 0.09f, 0.12f, 1};

// With a buffer bound, GL reads the pointer argument of glVertexAttribPointer as a byte offset
// into that buffer.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes)); }

// Pixels of a `width` x `height` screen (origin bottom-left) to clip space.
Matrix4 ScreenMatrix(float width, float height) {
    // Scales to a width of 2, then shifts by -1: on a screen 800 wide, x = 0 goes to -1, 400 to 0
    // and 800 to 1.
    Matrix4 m;
    m(0, 0) = 2 / width;
    m(1, 1) = 2 / height;
    m(0, 3) = -1;
    m(1, 3) = -1;
    return m;
}

void Uniform(GLint location, Vector3 v) { glUniform3f(location, v.x, v.y, v.z); }
void Uniform(GLint location, Color c) { glUniform3f(location, c.r, c.g, c.b); }

// Uploads `bytes` into a buffer, growing its storage only when they do not fit
// (new storage every frame would cost fresh pages every frame). Each buffer is
// written once per frame, before the frame's draws read it.
void Upload(GLuint buffer, size_t& capacity, const void* data, size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (bytes > capacity) {
        // Doubling keeps regrowth rare: with room for 1000 bytes, a need of 1200 makes 2000.
        // `capacity` must be the one kept for this very buffer. New storage drops the old
        // contents, which is fine because the data is written from the start below.
        capacity = std::max(bytes, capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace

Renderer::Renderer(const RendererSettings& settings)
    : settings_(settings), font_(settings.fontPath, settings.fontCachePath), uiPainter_(font_), scenePainter_(font_) {
    // The two bits choose the shader's defines: 1 is TEXTURED, 2 is PIXEL_FOG, 3 both. DrawMeshes
    // puts the same bits together to pick a program, so the two places must agree.
    for (int variant = 0; variant < 4; ++variant)
        meshPrograms_[static_cast<size_t>(variant)] = std::make_unique<MeshProgram>(variant & 1, variant & 2);
    for (int shape = 0; shape < kQuadShapeCount; ++shape)
        quadPrograms_[static_cast<size_t>(shape)] = std::make_unique<QuadProgram>(static_cast<QuadShape>(shape));
    // A kind without detail levels gets its High mesh only. Its other entries stay null, and the
    // draw loops dereference without a check, so a batch may name only a detail made here.
    for (MeshKind kind : kAllMeshKinds)
        for (MeshDetail detail : {MeshDetail::High, MeshDetail::Medium, MeshDetail::Low, MeshDetail::Tiny})
            if (detail == MeshDetail::High || HasDetailLevels(kind))
                meshes_[static_cast<size_t>(kind)][static_cast<size_t>(detail)] = std::make_unique<GpuMesh>(kind, detail);
    glGenBuffers(1, &instanceBuffer_);
    glGenBuffers(1, &quadBuffer_);
    batcher_.Reserve(kInitialItems);
    quads_.Reserve(kInitialQuadVertices);

    // The flat shapes' vertex layout.
    glGenVertexArrays(1, &quadArray_);
    // The vertex array remembers which buffer each attribute reads. Upload may give quadBuffer_
    // new storage later without this being set up again, because the buffer's name stays the same.
    glBindVertexArray(quadArray_);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    glEnableVertexAttribArray(attr::Position);
    glVertexAttribPointer(attr::Position, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(QuadVertex, x)));
    glEnableVertexAttribArray(attr::QuadColor);
    // GL_TRUE turns the bytes 0..255 into 0..1 for the shader; the other attributes are floats
    // already.
    glVertexAttribPointer(attr::QuadColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(QuadVertex, r)));
    glEnableVertexAttribArray(attr::Uv);
    glVertexAttribPointer(attr::Uv, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(QuadVertex, u)));
    glEnableVertexAttribArray(attr::QuadParams);
    glVertexAttribPointer(attr::QuadParams, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(QuadVertex, params)));
    glBindVertexArray(0);

    glGenTextures(1, &fontTexture_);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    UploadMipmapped(font_.width(), font_.height(), 1, font_.pixels());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamped, so that filtering at one edge of the atlas does not mix in texels from the opposite
    // edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // Has to be the first texture: it takes slot 0, which the draw loops treat as untextured, and
    // EnsureTextures counts on from it.
    const uint8_t white[4] = {255, 255, 255, 255};
    textures_.push_back(MakeTexture(1, 1, white));

    // GL holds an error until it is asked for, so one check at the end covers all the calls above.
    if (glGetError() != GL_NO_ERROR)
        throw RendererError("setting up the renderer failed (is an OpenGL ES 3.0 context current?)");
}

// `program` is declared before the locations and so is built first, which the lookups need. The
// defines stand ahead of the fog function in the text handed to it.
Renderer::MeshProgram::MeshProgram(bool textured, bool pixelFog)
    : program("mesh", kMeshVertexShader, kMeshFragmentShader,
              std::string(textured ? "#define TEXTURED\n" : "") + (pixelFog ? "#define PIXEL_FOG\n" : "") + kFogFunction),
      viewProjection(program.Uniform("uViewProjection")), eye(program.Uniform("uEye")), texture(program.Uniform("uTexture")),
      toLight(program.Uniform("uToLight")), lightColor(program.Uniform("uLightColor")),
      ambientSky(program.Uniform("uAmbientSky")), ambientGround(program.Uniform("uAmbientGround")),
      fogColor(program.Uniform("uFogColor")), fog(program.Uniform("uFog")) {}

// The fragment shaders are indexed by the value of QuadShape, so their table must keep the enum's
// order.
Renderer::QuadProgram::QuadProgram(QuadShape shape)
    : program("flat shape", kQuadVertexShader, kQuadFragmentShaders[static_cast<int>(shape)]),
      matrix(program.Uniform("uMatrix")), font(program.Uniform("uFont")) {}

Renderer::~Renderer() {
    // Unknown texture names share the white texture; deleting it again is ignored.
    glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
    glDeleteTextures(1, &fontTexture_);
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &quadBuffer_);
    glDeleteVertexArrays(1, &quadArray_);
}

GLuint Renderer::MakeTexture(int width, int height, const uint8_t* rgba) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // The upload works on the bound texture, which is why binding comes first. The new texture
    // stays bound on the active unit, so callers bind what they draw with afterwards.
    UploadMipmapped(width, height, 4, {rgba, static_cast<size_t>(width) * static_cast<size_t>(height) * 4});
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return t;
}

// Textures are made the first time a material names them.
void Renderer::EnsureTextures() {
    // The number of textures made is also the next slot to fill: with 1 texture and 3 slots, slots
    // 1 and 2 are made. An unknown name still takes an entry, a second copy of the white handle,
    // so later slots keep their index and the warning comes once per slot.
    while (static_cast<int>(textures_.size()) < textureSlots_.size()) {
        const std::string_view name = textureSlots_.Name(static_cast<int>(textures_.size()));
        if (auto pixels = MakeProceduralTexture(name)) {
            textures_.push_back(MakeTexture(pixels->width, pixels->height, pixels->rgba.data()));
        } else {
            Log::Warning("renderer: no texture named '" + std::string(name) + "'; drawing the plain colour");
            textures_.push_back(textures_[0]);
        }
    }
}

void Renderer::Render(const RenderList& scene, const UISystem* ui, int width, int height, int x, int y) {
    stats_ = {};
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const Matrix4 screen = ScreenMatrix(w, h);
    const CameraItem& cam = scene.camera;
    const SkyColors sky = SkyFor(cam.camera ? cam.backgroundColor : settings_.noCameraSky);

    // Every flat shape of the frame goes into one buffer, uploaded once: the sky,
    // the shadows, then the world's labels and billboards, then the flash and
    // the user interface.
    quads_.Clear();
    PaintSky(quads_, {w, h}, sky);
    // Ranges count runs, not vertices, and each begins where the one before ended. A part that
    // paints nothing gives begin == end, which DrawQuads skips.
    const QuadRange skyRange{0, quads_.runs().size()};
    // Without the break, a following part that opens with the same shape would lengthen the last
    // run of this one: its vertices would be drawn in this pass with this matrix, and be absent
    // from their own range.
    quads_.BreakRun();
    if (cam.camera)
        for (const ShadowItem& s : scene.shadows) PaintShadow(quads_, s);
    const QuadRange shadowRange{skyRange.end, quads_.runs().size()};
    quads_.BreakRun();
    if (cam.camera) {
        for (const TextItem& t : scene.texts) scenePainter_.PaintLabel(t, cam.rotation, quads_);
        for (const ParticleItem& p : scene.particles)
            if (p.mesh == MeshKind::Quad) scenePainter_.PaintBillboards(p, cam.rotation, quads_);
    }
    const QuadRange worldRange{shadowRange.end, quads_.runs().size()};
    quads_.BreakRun();
    if (cam.camera) PaintFlash(quads_, {w, h}, cam.flash);
    if (ui) {
        const Vector2 size{w, h};
        ui->VisitGraphics([&](const UIDrawItem& item) { uiPainter_.Paint(item, size, quads_); });
    }
    const QuadRange uiRange{worldRange.end, quads_.runs().size()};
    Upload(quadBuffer_, quadCapacity_, quads_.vertices().data(), quads_.vertices().size_bytes());
    stats_.quadVertices = quads_.vertices().size();

    // The viewport bounds what is drawn but not glClear, so the clear below also paints the bars
    // around the game.
    glViewport(x, y, width, height);
    glDisable(GL_DITHER);
    // glClear leaves depth alone while the depth mask is off, and a frame without a camera ends
    // with it off, since DrawSky does not turn it back on.
    glDepthMask(GL_TRUE);
    glClearColor(kBarColor.r, kBarColor.g, kBarColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it adds up as coverage: 0.5 over an opaque 1 gives 0.5 + 1
    // * 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    if (cam.camera) DrawMeshes(scene, {w, h}, sky, {screen, skyRange, shadowRange}, worldRange);
    else DrawSky({screen, skyRange, {}});

    // The interface lies over everything in the order it was painted, so depth plays no part, and
    // its shapes may be wound either way.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    DrawQuads(screen, uiRange);
}

void Renderer::PrepareIcons(const IconBook& book) {
    if (book.entries().empty()) return;
    std::optional<uint64_t> keep;  // the key to keep the atlas under once drawn
    if (!icons_) {
        const std::string& path = settings_.iconCachePath;
        if (!path.empty()) {
            // Worked out only while there is no atlas yet, because the digest builds every mesh at
            // every detail.
            const uint64_t key = IconAtlas::Key(book, IconDrawingDigest());
            // A kept file of any other size counts as a miss, so the atlas is drawn afresh and
            // written again under the same key.
            if (auto kept = platform::ReadCacheFile(path, kIconCacheKind, key); kept && kept->size() == IconAtlas::kBytes) {
                icons_ = std::make_unique<IconAtlas>(book.entries(), std::move(*kept));
                iconsFromCache_ = true;
            } else {
                keep = key;
            }
        }
        if (!icons_) icons_ = std::make_unique<IconAtlas>();
        // Once is enough: icons_ is not replaced after this, so the painter's pointer stays good.
        uiPainter_.SetIcons(icons_.get());
    }
    for (const IconBook::Entry& entry : book.entries())
        if (const std::optional<Rect> cell = icons_->CellToDraw(entry)) DrawIcon(entry.model, *cell);
    icons_->Finish();
    // `keep` is set only in the call that found no usable file, so icons added by later calls are
    // drawn but not written. The pixels are taken after Finish, with this book's icons in them.
    if (keep) platform::WriteCacheFile(settings_.iconCachePath, kIconCacheKind, *keep, icons_->pixels());
}

// Everything besides the book that the icons' pixels come from: the way they
// are framed, lit and batched (kIconDrawing), the mesh programs' text, the
// meshes, and the driver that rasterises them.
uint64_t Renderer::IconDrawingDigest() const {
    platform::ByteWriter what;
    what.Put(kIconDrawing);
    for (const char* source : {kMeshVertexShader, kMeshFragmentShader, kFogFunction}) what.Put(std::string_view(source));
    for (const GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION, GL_SHADING_LANGUAGE_VERSION}) {
        const auto* text = reinterpret_cast<const char*>(glGetString(name));
        // glGetString may return null, from which a string_view must not be built; an empty text
        // goes in instead.
        what.Put(std::string_view(text ? text : ""));
    }
    for (MeshKind kind : kAllMeshKinds)
        for (int detail = 0; detail < kMeshDetailCount; ++detail) {
            const MeshData mesh = BuildMesh(kind, static_cast<MeshDetail>(detail));
            // The fields are listed by hand: one added to MeshVertex has to be added here too, or
            // a change in it would leave the key as it was and old icons in use.
            for (const MeshVertex& v : mesh.vertices)
                what.PutAll(std::array{v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z, v.uv.x,
                                       v.uv.y, v.cap});
            what.PutAll(mesh.indices);
        }
    return platform::Digest(what.bytes());
}

// A model seen from the front (after its turn) in flat light, framed to fill
// the cell: the same meshes and shading as the scene's, without sky or fog.
void Renderer::DrawIcon(const IconModel& model, Rect cell) {
    iconScene_.Clear();
    const Matrix4 turn = Matrix4::Rotate(model.turn);
    // Turned inside out, so the first corner sets both bounds.
    Vector3 lo{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity}, hi = -lo;
    for (const IconPart& part : model.parts) {
        DrawItem& d = iconScene_.draws.emplace_back();
        d.world = turn * part.model;
        d.position = d.world.GetPosition();
        d.mesh = part.mesh;
        d.surface.color = part.color;
        // The bits of `corner` choose the signs: 5 is binary 101, so x = +0.5, y = -0.5, z = +0.5.
        // All eight are needed because after a turn any of them may be the outermost.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 p =
                d.world.MultiplyPoint3x4({corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f});
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
    }
    // Without parts the bounds are still infinite and could not frame anything; the cell is left
    // before Begin touches it.
    if (iconScene_.draws.empty()) return;
    icons_->Begin(cell);
    // Mesh bounds round a box's corners: a little margin keeps spheres and
    // capsules whole while their boxes fill the cell.
    const Vector3 centre = (lo + hi) * 0.5f;
    // The larger side decides, as the projection is square: a model 2 wide and 1 high gets 2 * 0.5
    // * 1.02 = 1.02, filling the width and about half the height.
    const float half = std::max(hi.x - lo.x, hi.y - lo.y) * 0.5f * 1.02f;
    // The eye stands 1 before the nearest corner, so a model 3 deep lies between 1 and 4, inside
    // the projection's 0.01 to 5. The floor of 1e-3 below keeps a model without width or height
    // from giving a projection of zero size.
    const Vector3 eye{centre.x, centre.y, lo.z - 1};
    const Matrix4 projection = Matrix4::Orthographic(std::max(half, 1e-3f), 1, 0.01f, hi.z - lo.z + 2);
    const DrawView view =
        DrawView::Of(projection, Matrix4::View(eye, Quaternion::Identity()), eye, Vector3::Forward(), cell.height, true);
    batcher_.Build(iconScene_, view, textureSlots_);
    EnsureTextures();
    const auto instances = batcher_.instances();
    // Each icon overwrites the same buffer. GL carries out commands in order, so the draws of the
    // icon before have their own data.
    Upload(instanceBuffer_, instanceCapacity_, instances.data(), instances.size_bytes());
    // Light from the upper left, in front, over a bright ambient: shapes read at a glance.
    const SkyColors sky{Color::White(), Color::White(), {0.55f, 0.55f, 0.58f, 1}, {0.38f, 0.38f, 0.42f, 1}};
    // A start of 1e9 with density 0 keeps fog out of the picture.
    const FrameLight light{eye, Vector3{-0.45f, 0.65f, -0.6f}.Normalized(), {0.62f, 0.62f, 0.6f, 1}, sky, 1e9f, 0};
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    int program = -1;
    for (const DrawBatch& b : batcher_.batches()) {
        // `large` is ignored here, unlike in DrawMeshes: with no fog, working it out per pixel
        // would change nothing.
        const int wanted = b.texture != 0 ? 1 : 0;
        if (wanted != program) {
            UseMeshProgram(wanted, view.viewProjection, light);
            program = wanted;
        }
        if (b.texture != 0) glBindTexture(GL_TEXTURE_2D, textures_[static_cast<size_t>(b.texture)]);
        meshes_[static_cast<size_t>(b.mesh)][static_cast<size_t>(b.detail)]->DrawInstanced(
            instanceBuffer_, static_cast<GLsizei>(b.first), static_cast<GLsizei>(b.count));
    }
    glBindVertexArray(0);
    glEnable(GL_BLEND);
}

void Renderer::UseMeshProgram(int variant, const Matrix4& viewProjection, const FrameLight& f) {
    const MeshProgram& p = *meshPrograms_[static_cast<size_t>(variant)];
    // Uniforms belong to a program, not to the context, so every switch sets them all; otherwise a
    // variant would draw with the values of its last use, perhaps an icon's light.
    glUseProgram(p.program.id());
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, viewProjection.data());
    Uniform(p.eye, f.eye);
    Uniform(p.toLight, f.toLight);
    Uniform(p.lightColor, f.light);
    Uniform(p.ambientSky, f.sky.ambientSky);
    Uniform(p.ambientGround, f.sky.ambientGround);
    Uniform(p.fogColor, f.sky.horizon);
    glUniform2f(p.fog, f.fogStart, f.fogDensity);
    // The sampler reads unit 0, the one the draw loops make active before binding textures.
    glUniform1i(p.texture, 0);
}

// The sky sits at the far plane and is drawn after the opaque world, so only the
// pixels nothing covers are shaded.
void Renderer::DrawSky(const SkyPass& sky) {
    glEnable(GL_DEPTH_TEST);
    // The cleared depth is the far plane's own, so the test must accept equal values; GL_LESS
    // would reject the sky everywhere.
    glDepthFunc(GL_LEQUAL);
    // Left off on return: see-through meshes drawn next are tested against depth but write none.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);  // flat shapes are wound either way
    DrawQuads(sky.screen, sky.range);
}

// Shadows lie on what the opaque pass drew: blended, tested against its depth
// without writing any, pulled a little towards the eye so they win over the
// ground they lie on.
void Renderer::DrawShadowsAndSky(const Matrix4& viewProjection, const SkyPass& sky) {
    if (sky.shadows.begin != sky.shadows.end) {
        glEnable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1, -2);
        DrawQuads(viewProjection, sky.shadows);
        // Turned off before the sky, or later triangles would be shifted in depth as well.
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDisable(GL_BLEND);
    }
    DrawSky(sky);
}

void Renderer::DrawMeshes(const RenderList& scene, Vector2 viewport, const SkyColors& sky, const SkyPass& skyPass,
                          QuadRange world) {
    const CameraItem& cam = scene.camera;
    // Reads through cam.camera, so this may be called only when the scene has a camera, as Render
    // makes sure.
    const DrawView view = DrawView::Of(cam.Projection(viewport.x / viewport.y), cam.view, cam.position,
                                       cam.rotation * Vector3::Forward(), viewport.y, cam.camera->orthographic);
    const Matrix4& viewProjection = view.viewProjection;
    batcher_.Build(scene, view, textureSlots_);
    // Must follow Build, which is handed the slots: a slot it adds needs its texture before a
    // batch binds it.
    EnsureTextures();
    const auto instances = batcher_.instances();
    Upload(instanceBuffer_, instanceCapacity_, instances.data(), instances.size_bytes());
    stats_.instances = instances.size();
    stats_.culled = batcher_.culledCount();

    // The shader takes the direction towards the light, so (-0.35, -0.85, 0.4) is negated to
    // (0.35, 0.85, -0.4) before normalising.
    FrameLight light{cam.position,
                     (-kDefaultSunDirection).Normalized(),
                     {kDiffuse, kDiffuse, kDiffuse, 1},
                     sky,
                     settings_.fogStart,
                     settings_.fogDensity};
    for (const LightItem& l : scene.lights)
        if (l.type == LightType::Directional) {
            light.toLight = (-l.direction).Normalized();
            // Intensity scales the default strength: a white light of intensity 0.5 gives 0.5 *
            // 0.62 = 0.31 in each channel.
            const float k = l.intensity * kDiffuse;
            light.light = {l.color.r * k, l.color.g * k, l.color.b * k, 1};
            break;
        }
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // see MeshData.h
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    int program = -1, boundTexture = -1;
    bool skyDrawn = false;
    for (const DrawBatch& b : batcher_.batches()) {
        // The first blended batch marks the end of the opaque ones, so the batcher must put all
        // opaque batches ahead. Later blended batches find the sky already drawn.
        if (b.blended && !skyDrawn) {
            DrawShadowsAndSky(viewProjection, skyPass);
            skyDrawn = true;
            glEnable(GL_CULL_FACE);
            glEnable(GL_BLEND);
            // The shadows and sky changed the program and the texture on unit 0, so the remembered
            // ones no longer hold; -1 matches no batch and forces both to be bound again.
            program = boundTexture = -1;
        }
        // Textured and large gives 1 | 2 = 3, the variant with both defines.
        const int wanted = (b.texture != 0 ? 1 : 0) | (b.large ? 2 : 0);
        if (wanted != program) {
            UseMeshProgram(wanted, viewProjection, light);
            program = wanted;
        }
        if (b.texture != 0 && b.texture != boundTexture) {
            glBindTexture(GL_TEXTURE_2D, textures_[static_cast<size_t>(b.texture)]);
            boundTexture = b.texture;
        }
        const GpuMesh& mesh = *meshes_[static_cast<size_t>(b.mesh)][static_cast<size_t>(b.detail)];
        mesh.DrawInstanced(instanceBuffer_, static_cast<GLsizei>(b.first), static_cast<GLsizei>(b.count));
        // Counted per instance: 100 copies of a mesh of 12 triangles add 1200, but one draw call.
        stats_.triangles += static_cast<size_t>(mesh.triangles()) * b.count;
        ++stats_.drawCalls;
    }
    // With no blended batch the loop never reached the sky, so it is drawn here.
    if (!skyDrawn) DrawShadowsAndSky(viewProjection, skyPass);
    // Labels and billboards last: readable on the see-through panels they sit on.
    glEnable(GL_BLEND);
    // The depth test stays on, so nearer meshes still hide labels, but labels write no depth and
    // cannot cut into each other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    DrawQuads(viewProjection, world);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glEnable(GL_BLEND);
}

void Renderer::DrawQuads(const Matrix4& matrix, QuadRange range) {
    if (range.begin == range.end) return;
    glActiveTexture(GL_TEXTURE0);
    GLuint texture = fontTexture_;
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(quadArray_);
    // Starts unset in every call, because the matrix may differ from the last call's while the
    // program still holds the old one.
    int bound = -1;
    const auto runs = quads_.runs();
    for (size_t r = range.begin; r < range.end; ++r) {
        const QuadRun& run = runs[r];
        const int shape = static_cast<int>(run.shape);
        // Pictures read the icon atlas; every other shape the font (or nothing).
        const GLuint wanted = run.shape == QuadShape::Icon && icons_ ? icons_->texture() : fontTexture_;
        if (wanted != texture) {
            glBindTexture(GL_TEXTURE_2D, wanted);
            texture = wanted;
        }
        if (shape != bound) {
            const QuadProgram& p = *quadPrograms_[static_cast<size_t>(shape)];
            glUseProgram(p.program.id());
            glUniformMatrix4fv(p.matrix, 1, GL_FALSE, matrix.data());
            glUniform1i(p.font, 0);
            bound = shape;
        }
        // `first` and `count` are in vertices: first 6, count 12 draws vertices 6 to 17, four
        // triangles.
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
        ++stats_.drawCalls;
    }
    glBindVertexArray(0);
}

}  // namespace engine::gl
