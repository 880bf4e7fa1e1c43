#include "game/scenes/BehaviourKinds.h"

#include "game/scenes/LayoutObjects.h"

#include <string>

#include "engine/assets/JsonReader.h"
#include "engine/assets/MathJson.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameManager.h"
#include "game/wiring/TriggerEventRaiser.h"
#include "game/levels/LevelLayout.h"
#include "game/track/Hazard.h"
#include "game/behaviours/ObjectRotator.h"

namespace stackshot {
namespace {
using engine::Color;
using engine::GameObject;
using engine::JsonReader;
using engine::Transform;
using engine::Vector3;

struct RotatorSettings {
    Vector3 axis{0, 1, 0};
    float speed = 90;     // degrees per second
    float height = 2.5f;  // of the sign's centre above the ground
    float size = 1.2f;    // the sign's diameter
};


void ReadRotator(const JsonReader& r, RotatorSettings& s) {
    r.Optional("axis", s.axis);
    r.Optional("speed", s.speed);
    r.Optional("height", s.height);
    r.Optional("size", s.size);
    if (s.axis == Vector3::Zero()) r.Invalid("axis", "expected a non-zero axis" + ObjectLabel(r));
    if (!(s.height >= 0)) r.Invalid("height", "expected a value of 0 or more" + ObjectLabel(r));
    if (!(s.size > 0)) r.Invalid("size", "expected a value above 0" + ObjectLabel(r));
}

// A post with a coin sign on top; only the sign turns.
void BuildRotator(const PlacedObject& o, const RotatorSettings& s, Transform& root) {
    auto& go = PlaceInactive(o, root);  // wakes once fully built

    auto& post = go.AddComponent<engine::MeshRenderer>(engine::MeshKind::Cylinder);
    post.meshScale = {0.15f, s.height, 0.15f};
    post.meshOffset = {0, s.height / 2, 0};
    post.material().color = Color::FromRgb(0x7f8c8d);

    auto& sign = GameObject::Create("Sign", &go.transform());
    sign.transform().SetLocalPosition({0, s.height, 0});
    auto& coin = GameObject::Create("Coin", &sign.transform());
    coin.transform().SetLocalEulerAngles({90, 0, 0});  // standing on its edge
    auto& face = coin.AddComponent<engine::MeshRenderer>(engine::MeshKind::Cylinder);
    face.meshScale = {s.size, 0.15f, s.size};
    face.material().color = Color::FromRgb(0xffc629);

    auto& rotator = sign.AddComponent<ObjectRotator>();
    rotator.autoRun = true;
    rotator.axis = s.axis;
    rotator.speed = s.speed;
    go.SetActive(true);
}

struct LoseZoneSettings {
    float width = kTrackWidth;
    float length = 4;     // along it, ahead of the position
    float delay = 0;      // seconds between the touch and the loss
};

void ReadLoseZone(const JsonReader& r, LoseZoneSettings& s) {
    r.Optional("width", s.width);
    r.Optional("length", s.length);
    r.Optional("delay", s.delay);
    Above(r, "width", s.width, 0);
    Above(r, "length", s.length, 0);
    AtLeast(r, "delay", s.delay, 0);
}

// A stretch of spikes across the track: the runner touching it loses the run.
// Nothing in the game's own rules loses a run, so levels place these.
GameObject& BuildLoseZone(const PlacedObject& o, const LoseZoneSettings& s, Transform& root) {
    auto& go = PlaceInactive(o, root);
    auto& box = StandingBox(go, {s.width, 1.5f, s.length}, true);
    box.SetCenter({0, 0.75f, s.length / 2});
    Mesh(go, engine::MeshKind::Plane, {s.width, 1, s.length}, {0, 0.03f, s.length / 2}, Color::FromRgb(0x2d3436),
         "stripes");
    go.AddComponent<Hazard>();
    auto& raiser = go.AddComponent<framework::TriggerEnter>();
    raiser.tag = "Player";
    raiser.startDuration = s.delay;
    raiser.AddListener([](engine::Collider&) {
        if (auto* game = GameManager::Instance()) game->LoseGame();
    });
    return go;
}

}  // namespace

void RegisterBehaviourTrackKinds() {
    RegisterLayoutKind<RotatorSettings>("Rotator", BuildRotator, ReadRotator);
    RegisterBuiltKind<LoseZoneSettings>("LoseZone", BuildLoseZone, ReadLoseZone);
}

}  // namespace stackshot
