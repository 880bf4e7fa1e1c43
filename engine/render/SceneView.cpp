/*
 * Flattens the live scenes into the plain lists of a RenderList, which the drawing code can then
 * read without walking objects. One pass over the gathered components sends each to the Add
 * function for its kind, with a Pose shared by consecutive components of the same object. Cameras
 * are only noted during the pass; the chosen one is written at the end. The items keep pointers
 * and views into the components, so the scenes must stay unchanged while the list is in use.
 */
#include "engine/render/SceneView.h"

#include "engine/runtime/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/Light.h"
#include "engine/renderdata/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

Surface SurfaceOf(const Material* material) {
    // Static because the returned Surface holds a view of the material's texture name, which must
    // outlive this call.
    static const Material plain;
    const Material& m = material ? *material : plain;
    return {m.color, m.texture, m.mainTextureOffset, m.mainTextureScale};
}

// The world pose of the object whose components are being read; an object's
// components come one after another, so it is computed once per object.
struct Pose {
    const GameObject* object = nullptr;
    Vector3 position, scale;
    Quaternion rotation;
    Matrix4 world;

    void Of(const GameObject& go) {
        // Objects are compared by address alone, so a Pose must not be kept across frames: an
        // object that moved would still show its old values.
        if (object == &go) return;
        object = &go;
        const Transform& t = go.transform();
        position = t.position();
        rotation = t.rotation();
        scale = t.lossyScale();
        world = Matrix4::TRS(position, rotation, scale);
    }
};

void AddDraw(RenderList& out, const MeshRenderer& r, const Pose& pose) {
    DrawItem& d = out.draws.emplace_back();
    // The mesh placement is applied first, in local space. With an unrotated object at x = 5 with
    // scale 2, a mesh offset of 1 along x puts the centre at x = 7.
    d.world = pose.world * Matrix4::TRS(r.meshOffset, Quaternion::Identity(), r.meshScale);
    d.position = d.world.GetPosition();
    d.rotation = pose.rotation;
    d.scale = Vector3::Scale(pose.scale, r.meshScale);
    d.mesh = r.mesh;
    d.surface = SurfaceOf(r.sharedMaterial);
    d.castShadows = r.castShadows;
    d.renderer = &r;
}

void AddText(RenderList& out, const TextMesh& t, const Pose& pose) {
    TextItem& item = out.texts.emplace_back();
    item.position = pose.position;
    item.rotation = pose.rotation;
    item.scale = pose.scale;
    item.text = t.text;
    item.lineHeight = t.LineHeight();
    item.maxWidth = t.maxWidth;
    item.color = t.color;
    item.anchor = t.anchor;
    item.faceCamera = t.faceCamera;
    item.label = &t;
}

void AddParticles(RenderList& out, const ParticleSystem& ps, const Pose& pose) {
    ParticleItem& item = out.particles.emplace_back();
    // World-space particles already hold world positions; applying the object's pose as well would
    // move them twice.
    item.toWorld = ps.simulationSpace == ParticleSimulationSpace::Local ? pose.world : Matrix4::Identity();
    item.particles = ps.particles();
    item.mesh = ps.renderer.mesh;
    item.surface = SurfaceOf(ps.renderer.sharedMaterial);
    item.system = &ps;
}

void AddLight(RenderList& out, const Light& l, const Pose& pose) {
    LightItem& item = out.lights.emplace_back();
    item.type = l.type;
    item.position = pose.position;
    item.direction = pose.rotation * Vector3::Forward();
    item.color = l.color;
    item.intensity = l.intensity;
    item.range = l.range;
    item.castShadows = l.castShadows;
}

// Flat under the object, fading as it rises; nothing below the ground or past the fade.
void AddShadow(RenderList& out, const BlobShadow& s, const Pose& pose) {
    const float height = pose.position.y - s.groundHeight;
    // The small negative margin keeps the shadow of an object that dips slightly into the ground.
    // Writing the test as !(fadeHeight > 0) also turns away NaN, and it keeps the divisions below
    // from dividing by zero.
    if (height < -0.05f || !(s.fadeHeight > 0) || height >= s.fadeHeight) return;
    const float lift = height > 0 ? height : 0;
    // With fadeHeight 4, darkness 0.4 and a height of 1, the opacity is 0.4 * 0.75 = 0.3 and the
    // radius grows by a factor of 1.0875.
    const float opacity = s.darkness * (1 - lift / s.fadeHeight);
    const float radius = s.radius * pose.scale.x * (1 + 0.35f * lift / s.fadeHeight);  // softer as it rises
    if (!(opacity > 0) || !(radius > 0)) return;
    out.shadows.push_back({{pose.position.x, s.groundHeight, pose.position.z}, radius, opacity});
}

void SetCamera(CameraItem& item, const Camera& cam) {
    const Transform& t = cam.transform();
    item.camera = &cam;
    item.position = t.position();
    item.rotation = t.rotation();
    if (const auto* effects = cam.gameObject().GetComponent<CameraEffects>(); effects && effects->IsActiveAndEnabled()) {
        // The shake offset is in the camera's own axes, so it is rotated into the world first.
        // This has to happen before the view matrix is built, or the picture would not shake.
        item.position = item.position + item.rotation * effects->ShakeOffset();
        item.flash = effects->FlashColor();
    }
    item.view = Matrix4::View(item.position, item.rotation);
    item.backgroundColor = cam.backgroundColor;
}

}  // namespace

void ExtractSceneView(RenderList& out) {
    out.Clear();
    const SceneManager& scenes = Runtime::Current().scenes();
    for (int i = 0; i < scenes.sceneCount(); ++i) scenes.GetSceneAt(i).FindObjectsOfType(out.scratch);

    Pose pose;
    const Camera* firstCamera = nullptr;
    const Camera* mainCamera = nullptr;
    for (const Component* c : out.scratch) {
        // This applies to cameras too: a disabled main camera is passed over and another one can
        // be chosen.
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* r = dynamic_cast<const MeshRenderer*>(c)) {
            pose.Of(c->gameObject());
            AddDraw(out, *r, pose);
        } else if (auto* t = dynamic_cast<const TextMesh*>(c)) {
            pose.Of(c->gameObject());
            AddText(out, *t, pose);
        } else if (auto* ps = dynamic_cast<const ParticleSystem*>(c)) {
            // Tested before the pose is computed, so idle systems cost no transform work.
            if (ps->particleCount() == 0 || !ps->renderer.enabled) continue;
            pose.Of(c->gameObject());
            AddParticles(out, *ps, pose);
        } else if (auto* l = dynamic_cast<const Light*>(c)) {
            pose.Of(c->gameObject());
            AddLight(out, *l, pose);
        } else if (auto* shadow = dynamic_cast<const BlobShadow*>(c)) {
            pose.Of(c->gameObject());
            AddShadow(out, *shadow, pose);
        } else if (auto* cam = dynamic_cast<const Camera*>(c)) {
            if (!firstCamera) firstCamera = cam;
            // The first tagged camera wins, in the order the scenes yield their components; later
            // ones are ignored.
            if (!mainCamera && cam->gameObject().CompareTag(Camera::kMainTag)) mainCamera = cam;
        }
    }
    // With no active camera, out.camera keeps the null camera that Clear gave it.
    if (const Camera* chosen = mainCamera ? mainCamera : firstCamera) SetCamera(out.camera, *chosen);
}

}  // namespace engine
