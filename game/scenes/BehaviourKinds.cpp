/*
 * Teaches the level layout two object kinds. Each pairs a settings struct with a table of field
 * rules and a build function, and registration ties the three to a kind name. The build functions
 * put the object down inactive, then add its parts and configure them before it can wake.
 */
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

// By default one full turn takes 360 / 90 = 4 seconds.
struct RotatorSettings {
    Vector3 axis{0, 1, 0};
    float speed = 90;     // degrees per second
    float height = 2.5f;  // of the sign's centre above the ground
    float size = 1.2f;    // the sign's diameter
};

const std::vector<engine::FieldRule<RotatorSettings>>& RotatorFields() {
    using S = RotatorSettings;
    // Static, so the table is built once and the returned reference stays valid.
    static const std::vector<engine::FieldRule<S>> rules = {
        {.name = "axis", .member = &S::axis, .purpose = "the axis the sign turns about (not all 0)"},
        {.name = "speed", .member = &S::speed, .purpose = "degrees a second the sign turns"},
        {.name = "height",
         .member = &S::height,
         .purpose = "height of the sign's centre above the ground",
         .range = engine::AtLeast(0)},
        {.name = "size", .member = &S::size, .purpose = "the sign's diameter", .range = engine::Above(0)},
    };
    return rules;
}

// No range rule covers the axis, so an all-zero one is caught here; a single non-zero component is
// enough.
void CheckRotator(const JsonReader& r, RotatorSettings& s) {
    if (s.axis == Vector3::Zero()) r.Invalid("axis", "expected a non-zero axis" + ObjectLabel(r));
}

// A post with a coin sign on top; only the sign turns.
void BuildRotator(const PlacedObject& o, const RotatorSettings& s, Transform& root) {
    auto& go = PlaceInactive(o, root);  // wakes once fully built

    auto& post = go.AddComponent<engine::MeshRenderer>(engine::MeshKind::Cylinder);
    post.meshScale = {0.15f, s.height, 0.15f};
    // Raising the centre by half the height keeps the foot on the ground: 1.25 for a height of
    // 2.5.
    post.meshOffset = {0, s.height / 2, 0};
    post.material().color = Color::FromRgb(0x7f8c8d);

    auto& sign = GameObject::Create("Sign", &go.transform());
    sign.transform().SetLocalPosition({0, s.height, 0});
    // A separate child, so the coin's own tilt stays out of the transform that the rotator turns.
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
    float length = 4;  // along it, ahead of the position
    float delay = 0;   // seconds between the touch and the loss
};

const std::vector<engine::FieldRule<LoseZoneSettings>>& LoseZoneFields() {
    using S = LoseZoneSettings;
    // A delay of 0 is allowed, while a zero width or length is out of range.
    static const std::vector<engine::FieldRule<S>> rules = {
        {.name = "width", .member = &S::width, .purpose = "its width across the track", .range = engine::Above(0)},
        {.name = "length",
         .member = &S::length,
         .purpose = "how far the spikes run ahead of its position",
         .range = engine::Above(0)},
        {.name = "delay",
         .member = &S::delay,
         .purpose = "seconds between the touch and the lost run",
         .range = engine::AtLeast(0)},
    };
    return rules;
}

// A stretch of spikes across the track: the runner touching it loses the run.
// Nothing in the game's own rules loses a run, so levels place these.
GameObject& BuildLoseZone(const PlacedObject& o, const LoseZoneSettings& s, Transform& root) {
    auto& go = PlaceInactive(o, root);
    auto& box = StandingBox(go, {s.width, 1.5f, s.length}, true);
    // The position marks the near edge: a length of 4 centres the box at z 2, so it covers 0 to 4,
    // and 0.75 stands its 1.5 height on the ground.
    box.SetCenter({0, 0.75f, s.length / 2});
    Mesh(go, engine::MeshKind::Plane, {s.width, 1, s.length}, {0, 0.03f, s.length / 2}, Color::FromRgb(0x2d3436), "stripes");
    go.AddComponent<Hazard>();
    auto& raiser = go.AddComponent<framework::TriggerEnter>();
    raiser.tag = "Player";
    raiser.startDuration = s.delay;
    // The manager is looked up at the time of the loss, so the listener holds no pointer to it;
    // without one nothing happens.
    raiser.AddListener([](engine::Collider&) {
        if (auto* game = GameManager::Instance()) game->LoseGame();
    });
    // Not activated here, unlike the object in BuildRotator: RegisterBuiltKind takes a builder
    // that returns what it built.
    return go;
}

}  // namespace

// Only the Rotator needs a check beyond its field ranges, hence its extra argument.
void RegisterBehaviourTrackKinds() {
    RegisterRuledKind<RotatorSettings>("Rotator", BuildRotator, RotatorFields(), CheckRotator);
    RegisterBuiltKind<LoseZoneSettings>("LoseZone", BuildLoseZone, LoseZoneFields());
}

}  // namespace stackshot
