#include "game/scenes/RunnerScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/core/GameConfig.h"
#include "game/runner/DeltaScript.h"
#include "game/runner/Player.h"
#include "game/runner/SlideMovement.h"

namespace stackshot {
namespace {
using engine::GameObject;
using engine::Vector3;

// Full forward speed half a second after the start: quick enough to feel
// responsive, slow enough that the first tap does not jolt the tower.
constexpr float kStartAcceleration = 2;
constexpr float kRunnerWidth = 1.2f;

float StickmanHeight() {
    const GameConfig* config = GameConfig::Instance();
    return config ? config->StickmanHeight : GameConfig{}.StickmanHeight;
}
}  // namespace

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
    const float height = StickmanHeight();
    auto& col = go.AddComponent<engine::BoxCollider>();
    col.SetIsTrigger(true);
    col.SetSize({kRunnerWidth, height, kRunnerWidth});
    col.SetCenter({0, height / 2, 0});

    auto& movement = go.AddComponent<SlideMovement>();
    movement.acceleration = kStartAcceleration;

    auto& tilt = GameObject::Create("Tilt", &go.transform());
    auto& root = GameObject::Create("Root", &tilt.transform());

    // The view from behind and above the tower, riding with the runner until the
    // camera rigs take over; the sun over the track.
    auto& view = GameObject::Create("MainCamera", &go.transform());
    view.SetTag(engine::Camera::kMainTag);
    view.transform().SetLocalPosition({0, 11, -13});
    view.transform().SetLocalEulerAngles({28, 0, 0});
    auto& camera = view.AddComponent<engine::Camera>();
    camera.fieldOfView = 62;
    camera.farClipPlane = 400;
    camera.backgroundColor = engine::Color::FromRgb(0x5cc8ff);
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
