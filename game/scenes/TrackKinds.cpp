/*
 * Builds the runner's track objects from level layout entries. Each kind pairs a settings struct
 * with a builder and, apart from money, a table of field rules; registration at the end joins them
 * under the name layouts use. Optional fields left out keep the struct's initial values. Builders
 * return their object still inactive, so that its components and the pointers between them are in
 * place before it wakes. The enemy builder also calls the money builder, for the coin it carries.
 */
#include "game/scenes/TrackKinds.h"

#include "game/scenes/LayoutObjects.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/MathJson.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/Tuning.h"
#include "game/levels/LevelLayout.h"
#include "game/runner/ForceBackOnTouch.h"
#include "game/runner/Obstacle.h"
#include "game/runner/SpeedObstacle.h"
#include "game/runner/SpeedOverride.h"
#include "game/track/Enemy.h"
#include "game/track/EnemyAnimator.h"
#include "engine/render/TextMesh.h"

namespace stackshot {
namespace {
using engine::Color;
using engine::GameObject;
using engine::JsonReader;
using engine::MeshKind;
using engine::Transform;
using engine::Vector3;

struct MoneySettings {};
struct ObstacleSettings {
    Vector3 size{2, 1.2f, 0.6f};
};
struct SpeedZoneSettings {
    // Only a starting value: the field table marks speed as required, and 0 is also a legal
    // setting, one that stops the runner.
    float speed = 0;
    float length = 12;
    float width = kTrackWidth;
};
struct ForceBackSettings {
    float jumpDistance = 6;
    float jumpPower = 2;
    float jumpTime = 0.6f;
    bool workOnce = true;
    Vector3 size{2.4f, 0.3f, 1.5f};
};
struct FinishLineSettings {
    float width = kTrackWidth;
};
struct EnemySettings {
    int health = 5;
    bool carriesMoney = true;
};
struct FloorSettings {
    float length = 0;
    float width = 10;
};

// Serves both money placed by a layout and the coin an enemy carries, so it leaves the waking to
// others: an enemy's coin must stay hidden while the enemy stands.
GameObject& BuildMoney(const PlacedObject& o, const MoneySettings&, Transform& root) {
    auto& go = PlaceInactive(o, root, "Money");
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize({1, 1, 0.5f});
    box.SetCenter({0, 1, 0});
    // A coin standing on its edge, face toward the runner.
    auto& coin = GameObject::Create("Coin", &go.transform());
    coin.transform().SetLocalPosition({0, 1, 0});
    // The quarter turn about x lays the cylinder's upright axis along the track. It is on the
    // child, so the trigger box on the root is not turned with it.
    coin.transform().SetLocalEulerAngles({90, 0, 0});
    Mesh(coin, MeshKind::Cylinder, {0.8f, 0.12f, 0.8f}, {}, Color::FromRgb(0xffc629));
    GroundShadow(go, 0.4f, 0.3f);
    return go;
}

GameObject& BuildObstacle(const PlacedObject& o, const ObstacleSettings& s, Transform& root) {
    auto& go = PlaceInactive(o, root, "Obstacle");
    go.AddComponent<Obstacle>();
    StandingBox(go, s.size, true);
    // The box mesh is centred on its offset, so raising it by half its height rests it on the
    // ground: at 1.2 high the centre is at 0.6.
    Mesh(go, MeshKind::Box, s.size, {0, s.size.y / 2, 0}, Color::FromRgb(0x8e44ad), "stripes");
    // The shadow grows with the longer ground side; the default 2 by 0.6 block gives 0.6 * 2 =
    // 1.2.
    GroundShadow(go, 0.6f * std::fmax(s.size.x, s.size.z), 0.4f);
    return go;
}

GameObject& BuildSpeedZone(const PlacedObject& o, const SpeedZoneSettings& s, Transform& root) {
    // The volume spans the zone's length ahead of its position.
    auto& go = PlaceInactive(o, root);
    auto& volume = go.AddComponent<engine::BoxCollider>();
    volume.SetIsTrigger(true);
    volume.SetSize({s.width, 3, s.length});
    // Half the length forward puts the near edge at the placed position: a length of 12 centres at
    // z 6 and spans 0 to 12. The height of 3 likewise spans 0 to 3.
    volume.SetCenter({0, 1.5f, s.length / 2});
    go.AddComponent<SpeedOverride>().speed = s.speed;

    // The band turns itself to show the direction, so it sits at the zone's middle.
    auto& band = GameObject::Create("Band", &go.transform());
    band.SetTag("SpeedObstacle");
    // Raised 0.02 so that it doesn't share a plane with a floor at the same height, where the two
    // would flicker.
    band.transform().SetLocalPosition({0, 0.02f, s.length / 2});
    auto& renderer = band.AddComponent<engine::MeshRenderer>(MeshKind::Plane);
    renderer.meshScale = {s.width, 1, s.length};
    auto& marker = band.AddComponent<SpeedObstacle>();
    // SpeedOverride got the absolute speed, the marker gets the difference: a zone of 4 against a
    // normal run of 6 gives -2. It is worked out once, when the zone is built.
    marker.meshRenderer = &renderer;
    // Its sign says whether the zone is faster or slower than the normal run.
    marker.speed = s.speed - Tuning().ForwardSpeed;
    return go;
}

GameObject& BuildForceBack(const PlacedObject& o, const ForceBackSettings& s, Transform& root) {
    auto& go = PlaceInactive(o, root);
    StandingBox(go, s.size, true);
    auto& pad = go.AddComponent<ForceBackOnTouch>();
    pad.jumpDistance = s.jumpDistance;
    pad.jumpPower = s.jumpPower;
    pad.jumpTime = s.jumpTime;
    pad.workOnce = s.workOnce;
    Mesh(go, MeshKind::Box, s.size, {0, s.size.y / 2, 0}, Color::FromRgb(0xff8a1f), "chevrons");
    return go;
}

GameObject& BuildFinishLine(const PlacedObject& o, const FinishLineSettings& s, Transform& root) {
    auto& go = PlaceInactive(o, root, "Finish");
    StandingBox(go, {s.width, 3, 0.5f}, true);
    Mesh(go, MeshKind::Plane, {s.width, 1, 1.5f}, {0, 0.02f, 0}, Color::White(), "checker");
    return go;
}

// A part of the enemy's figure on its own object, turned by `euler`.
void TurnedPart(GameObject& parent, const char* name, MeshKind kind, Vector3 size, Vector3 at, Vector3 euler, int rgb) {
    auto& go = GameObject::Create(name, &parent.transform());
    go.transform().SetLocalPosition(at);
    go.transform().SetLocalEulerAngles(euler);
    // No mesh offset: the object itself is placed at `at`, so `euler` turns the part about its own
    // centre. Given as an offset, the turn would swing the part around the object's origin.
    Mesh(go, kind, size, {}, Color::FromRgb(rgb));
}

// A hulking dark brute facing the oncoming runner (-z): horns, glowing eyes,
// spiked shoulders and a club, so it reads as a foe at a glance. Parts only;
// `body` is what its pose turns.
void EnemyFigure(GameObject& body) {
    constexpr int kHide = 0x4a2238, kDark = 0x2e1626, kSpike = 0xe53935, kEyes = 0xffea00, kClub = 0x6d4c41;
    for (float side : {-1.0f, 1.0f}) {
        Mesh(body, MeshKind::Capsule, {0.34f, 1.05f, 0.34f}, {0.26f * side, 0.52f, 0}, Color::FromRgb(kDark));  // legs
        Mesh(body, MeshKind::Capsule, {0.3f, 1.0f, 0.3f}, {0.74f * side, 1.42f, 0}, Color::FromRgb(kHide));     // arms
        Mesh(body, MeshKind::Sphere, {0.42f, 0.42f, 0.42f}, {0.6f * side, 1.95f, 0}, Color::FromRgb(kSpike));   // shoulders
    }
    Mesh(body, MeshKind::Capsule, {1.15f, 1.25f, 0.85f}, {0, 1.45f, 0}, Color::FromRgb(kHide));  // chest
    Mesh(body, MeshKind::Box, {1.05f, 0.16f, 0.8f}, {0, 0.98f, 0}, Color::FromRgb(kDark));       // belt
    // The tilt of -40 about x tips the club's top toward -z, at the oncoming runner.
    TurnedPart(body, "Club", MeshKind::Capsule, {0.26f, 1.3f, 0.26f}, {0.8f, 1.25f, -0.4f}, {-40, 0, 0}, kClub);
    // Left at the body's origin, so the heights below still count from the feet, and a turn of
    // this object would pivot there rather than at the neck.
    auto& head = GameObject::Create("Head", &body.transform());
    Mesh(head, MeshKind::Sphere, {0.78f, 0.72f, 0.78f}, {0, 2.4f, 0}, Color::FromRgb(kHide));
    for (float side : {-1.0f, 1.0f}) {
        Mesh(head, MeshKind::Sphere, {0.15f, 0.12f, 0.1f}, {0.16f * side, 2.46f, -0.35f}, Color::FromRgb(kEyes));
        // The sign follows the side so that both horn tips lean outward: -28 on the right, 28 on
        // the left.
        TurnedPart(head, side < 0 ? "HornL" : "HornR", MeshKind::Capsule, {0.13f, 0.5f, 0.13f}, {0.26f * side, 2.78f, 0},
                   {0, 0, -28 * side}, 0xf5f0e1);
    }
}

// A brute that takes one point per bullet. Left standing, it knocks the runner
// back like an obstacle; shot down, it drops the money it carries.
GameObject& BuildEnemy(const PlacedObject& o, const EnemySettings& s, Transform& root) {
    auto& go = PlaceInactive(o, root, "Obstacle");
    // The layer the aim looks for, set on the object that holds the collider; the other kinds
    // built here are not on it.
    SetLayerByName(go, "Target");
    StandingBox(go, {1.4f, 3, 1.2f}, true);
    GroundShadow(go, 1.0f, 0.5f);
    // The figure is a body of its own, so that its flinch and fall leave the collider in place.
    auto& body = GameObject::Create("Body", &go.transform());
    EnemyFigure(body);
    auto& animator = go.AddComponent<engine::Animator>();
    animator.SetController(&EnemyAnimatorController());
    auto& pose = go.AddComponent<EnemyPose>();
    pose.animator = &animator;
    pose.body = &body.transform();
    auto& enemy = go.AddComponent<Enemy>();
    enemy.enemyHealth = s.health;
    enemy.animator = &animator;
    // Hung from the root, not from the body, so the number stays put while the figure flinches or
    // falls.
    auto& display = GameObject::Create("HealthDisplay", &go.transform());
    display.transform().SetLocalPosition({0, 3.6f, 0});
    auto& label = GameObject::Create("HealthText", &display.transform());
    auto& text = label.AddComponent<engine::TextMesh>();
    text.fontSize = 12;
    text.color = Color::White();
    text.faceCamera = true;
    enemy.healthText = &text;
    if (s.carriesMoney) {
        // A layout entry made by hand, with only kind and name set: an enemy named Brute gives
        // BruteMoney. The coin becomes a child of the enemy's root, so the falling body doesn't
        // tip it.
        PlacedObject coin;
        coin.kind = "Money";
        coin.name = o.name + "Money";
        auto& money = BuildMoney(coin, MoneySettings{}, go.transform());  // stays inactive until the enemy falls
        enemy.money = &money.transform();
    }
    return go;
}

GameObject& BuildFloor(const PlacedObject& o, const FloorSettings& s, Transform& root) {
    // Runs `length` ahead of its position.
    auto& go = PlaceInactive(o, root);
    SetLayerByName(go, "Ground");
    // Centred half its length ahead: 40 long puts the middle at z 20, with the near edge at the
    // placed position.
    Mesh(go, MeshKind::Plane, {s.width, 1, s.length}, {0, 0, s.length / 2}, Color::FromRgb(0xdfe6ee));
    return go;
}

// The kinds' fields, a table each (engine/assets/FieldRules.h).
template <class T>
using Rules = std::vector<engine::FieldRule<T>>;

const Rules<ObstacleSettings>& ObstacleFields() {
    using S = ObstacleSettings;
    // Static because callers get a reference: the table is built on the first call and has to
    // outlive it. The other field functions here work the same way.
    static const Rules<S> rules = {
        {.name = "size", .member = &S::size, .purpose = "the block that knocks the runner back", .range = engine::Above(0)},
    };
    return rules;
}

const Rules<SpeedZoneSettings>& SpeedZoneFields() {
    using S = SpeedZoneSettings;
    static const Rules<S> rules = {
        {.name = "speed",
         .member = &S::speed,
         .required = true,
         .purpose = "the runner's forward speed on the zone; 0 stops it until something runs it again",
         .range = engine::AtLeast(0)},
        {.name = "length",
         .member = &S::length,
         .purpose = "how far the zone runs ahead of its position",
         .range = engine::Above(0)},
        {.name = "width", .member = &S::width, .purpose = "its width across the track", .range = engine::Above(0)},
    };
    return rules;
}

// Distance and height may be 0, which leaves a throw without that movement; the time has to be
// above 0.
const Rules<ForceBackSettings>& ForceBackFields() {
    using S = ForceBackSettings;
    static const Rules<S> rules = {
        {.name = "jumpDistance",
         .member = &S::jumpDistance,
         .purpose = "how far back the pad throws the runner",
         .range = engine::AtLeast(0)},
        {.name = "jumpPower", .member = &S::jumpPower, .purpose = "height of that throw", .range = engine::AtLeast(0)},
        {.name = "jumpTime", .member = &S::jumpTime, .purpose = "seconds the throw takes", .range = engine::Above(0)},
        {.name = "workOnce", .member = &S::workOnce, .purpose = "whether the pad throws only the first time"},
        {.name = "size", .member = &S::size, .purpose = "the pad's size", .range = engine::Above(0)},
    };
    return rules;
}

const Rules<FinishLineSettings>& FinishLineFields() {
    using S = FinishLineSettings;
    static const Rules<S> rules = {
        {.name = "width", .member = &S::width, .purpose = "its width across the track", .range = engine::Above(0)},
    };
    return rules;
}

// The upper limit is read from Enemy, so a change there moves this check too. A health of 0 is
// refused: an enemy starts with at least one point.
const Rules<EnemySettings>& EnemyFields() {
    using S = EnemySettings;
    static const Rules<S> rules = {
        {.name = "health",
         .member = &S::health,
         .purpose = "bullets it takes to fall, one point each",
         .range = engine::Between(1, Enemy::MaxHealth)},
        {.name = "carriesMoney", .member = &S::carriesMoney, .purpose = "whether it drops a money pickup when it falls"},
    };
    return rules;
}

const Rules<FloorSettings>& FloorFields() {
    using S = FloorSettings;
    static const Rules<S> rules = {
        {.name = "length",
         .member = &S::length,
         .required = true,
         .purpose = "how far it runs ahead of its position",
         .range = engine::Above(0)},
        {.name = "width", .member = &S::width, .purpose = "its width across the track", .range = engine::Above(0)},
    };
    return rules;
}

}  // namespace

// Has to run before a layout that uses these kinds is read. The strings are what layouts contain,
// so renaming one breaks the levels that use it; "Money" is also repeated by hand in BuildEnemy.
void RegisterRunnerTrackKinds() {
    RegisterBuiltKind<MoneySettings>("Money", BuildMoney, [](const JsonReader&, MoneySettings&) {});  // no fields of its own
    RegisterBuiltKind<ObstacleSettings>("Obstacle", BuildObstacle, ObstacleFields());
    RegisterBuiltKind<SpeedZoneSettings>("SpeedZone", BuildSpeedZone, SpeedZoneFields());
    RegisterBuiltKind<ForceBackSettings>("ForceBack", BuildForceBack, ForceBackFields());
    RegisterBuiltKind<FinishLineSettings>("FinishLine", BuildFinishLine, FinishLineFields());
    RegisterBuiltKind<EnemySettings>("Enemy", BuildEnemy, EnemyFields());
    RegisterBuiltKind<FloorSettings>("Floor", BuildFloor, FloorFields());
}

}  // namespace stackshot
