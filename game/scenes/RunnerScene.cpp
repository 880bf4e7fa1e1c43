#include "game/scenes/RunnerScene.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/CameraRig.h"
#include "engine/render/Light.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/core/Tuning.h"
#include "game/runner/CameraController.h"
#include "game/movement/DeltaScript.h"
#include "game/runner/Player.h"
#include "game/movement/SlideMovement.h"
#include "game/runner/TowerCamera.h"

namespace stackshot {
namespace {
using engine::GameObject;
using engine::Vector3;

// Full forward speed half a second after the start: quick enough to feel
// responsive, slow enough that the first tap does not jolt the tower.
constexpr float kStartAcceleration = 2;
constexpr float kRunnerWidth = 1.2f;

struct RigPose {
    const char* name;
    Vector3 position;
    Vector3 euler;
    float fieldOfView;
    float blendTime;
};
// The menu's closer three-quarter view of the tower, the run's view from behind
// and above, and the finish field seen from higher up.
constexpr RigPose kStartRig{"StartCam", {2.5f, 6.5f, -9.5f}, {20, -12, 0}, 60, 0};
constexpr RigPose kMainRig{"MainCam", {0, 11, -13}, {28, 0, 0}, 62, 1.0f};
constexpr RigPose kFinishRig{"FinishCam", {0, 15, -17}, {34, 0, 0}, 64, 1.2f};
// Where the rigs' root sits once the tower is full: higher and farther back.
constexpr Vector3 kFullTowerOffset{0, 13, -15};

GameObject& Rig(const RigPose& pose, engine::Transform& parent, bool active) {
    auto& go = GameObject::Create(pose.name, &parent, active);
    go.transform().SetLocalPosition(pose.position);
    go.transform().SetLocalEulerAngles(pose.euler);
    auto& rig = go.AddComponent<engine::CameraRig>();
    rig.fieldOfView = pose.fieldOfView;
    rig.blendTime = pose.blendTime;
    return go;
}

// Three bursts of colour over the tower, played when the object is switched on.
GameObject& Confetti(engine::Transform& parent) {
    auto& go = GameObject::Create("Confetti", &parent, false);
    go.transform().SetLocalPosition({0, 12, 4});
    const engine::Color colors[] = {engine::Color::FromRgb(0xff4d6d), engine::Color::FromRgb(0xffd23f),
                                    engine::Color::FromRgb(0x3aa0ff), engine::Color::FromRgb(0x4cd964)};
    int i = 0;
    for (const engine::Color& color : colors) {
        auto& part = GameObject::Create("Burst", &go.transform());
        auto& p = part.AddComponent<engine::ParticleSystem>();
        p.looping = false;
        p.duration = 1.5f;
        p.emissionRate = 30;
        p.burstCount = 40;
        p.maxParticles = 90;
        p.Prepare();  // first woken by the win, mid-frame
        p.shape = engine::ParticleShape::Sphere;
        p.shapeRadius = 3;
        p.startColor = color;
        p.startSpeed = {3, 9};
        p.startLifetime = {1.5f, 3};
        p.startSize = {0.15f, 0.3f};
        p.gravityModifier = 0.25f;
        p.simulationSpace = engine::ParticleSimulationSpace::World;
        p.randomSeed = static_cast<uint32_t>(++i);
    }
    return go;
}
}  // namespace

void BuildCameras(engine::Transform& runner) {
    // The rigs ride with the runner under one root that pulls back as the tower grows.
    auto& full = GameObject::Create("FullTowerCameraPose", &runner);
    full.transform().SetLocalPosition(kFullTowerOffset);
    auto& root = GameObject::Create("CameraRoot", &runner);
    root.AddComponent<TowerCamera>().target = &full.transform();
    auto& controller = root.AddComponent<CameraController>();
    controller.startCam = &Rig(kStartRig, root.transform(), true);
    controller.mainCam = &Rig(kMainRig, root.transform(), false);
    controller.finishCam = &Rig(kFinishRig, root.transform(), false);
    controller.confetties = &Confetti(runner);

    // The one real camera, wherever the live rig is.
    auto& view = GameObject::Create("MainCamera");
    view.SetTag(engine::Camera::kMainTag);
    view.transform().SetLocalPosition(runner.position() + kStartRig.position);
    view.transform().SetLocalEulerAngles(kStartRig.euler);
    auto& camera = view.AddComponent<engine::Camera>();
    camera.fieldOfView = kStartRig.fieldOfView;
    camera.farClipPlane = 400;
    camera.backgroundColor = engine::Color::FromRgb(0x5cc8ff);
    view.AddComponent<engine::CameraBrain>();
    view.AddComponent<engine::CameraEffects>();
}

GameObject& BuildRunner(engine::Transform* parent) {
    // Built first: it measures the finger before the movement reads it each frame.
    GameObject::Create("DeltaScript", parent).AddComponent<DeltaScript>();

    // Woken once every reference is set.
    auto& go = GameObject::Create("Player", parent, false);
    go.SetTag("Player");
    if (int layer = engine::Layers::NameToLayer("Player"); layer >= 0) go.SetLayer(layer);

    // Kinematic: moved by code only; the tower's own colliders below it never
    // touch the runner's trigger.
    auto& body = go.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;

    // One stickman tall; the trigger grows as stickmen join the tower.
    const float height = Tuning().StickmanHeight;
    auto& col = go.AddComponent<engine::BoxCollider>();
    col.SetIsTrigger(true);
    col.SetSize({kRunnerWidth, height, kRunnerWidth});
    col.SetCenter({0, height / 2, 0});

    auto& movement = go.AddComponent<SlideMovement>();
    movement.acceleration = kStartAcceleration;

    auto& tilt = GameObject::Create("Tilt", &go.transform());
    auto& root = GameObject::Create("Root", &tilt.transform());

    BuildCameras(go.transform());
    auto& sun = GameObject::Create("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<engine::Light>().intensity = 1.1f;

    auto& player = go.AddComponent<Player>();
    player.slideMovement = &movement;
    player.col = &col;
    player.root = &root.transform();
    player.tilt = &tilt.transform();
    go.SetActive(true);
    return go;
}

}  // namespace stackshot
