#include "game/scenes/BulletTemplates.h"

#include "game/scenes/LayoutObjects.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/JsonReader.h"
#include "engine/assets/MathJson.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/renderdata/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/levels/LevelLayout.h"
#include "game/stickmen/Bullet.h"
#include "game/stickmen/BulletBlock.h"
#include "game/stickmen/BulletModel.h"
#include "game/stickmen/BulletSpin.h"
#include "game/stickmen/PlayerShootHandler.h"
#include "game/stickmen/TargetPredictor.h"
#include "game/stickmen/Weapon.h"
#include "game/track/HealthScript.h"
#include "game/track/HitReaction.h"

namespace stackshot {
namespace {

using engine::Color;
using engine::GameObject;
using engine::JsonReader;
using engine::MeshKind;
using engine::Transform;
using engine::Vector3;

// --- The bullet models ---

// One primitive of a model, placed in the model's space (+z is the flight direction).
struct MeshPiece {
    MeshKind mesh;
    Vector3 size;
    Vector3 position{};
    Vector3 euler{};
    uint32_t rgb = 0xffffff;
};

struct Trail {
    uint32_t rgb = 0;  // 0: no trail
    float size = 0.12f;
    float lifetime = 0.25f;
};

struct ModelLook {
    Weapon::Types type;
    // Thrown and launched things arc; fast guns and lasers fly flat.
    bool curveShot;
    std::vector<MeshPiece> parts;
    Vector3 spin{};  // degrees per second; zero: no spin
    Trail trail{};
};

// Cylinders and capsules stand along y; turned 90 degrees on x they lie along the flight.
constexpr Vector3 kAlongFlight{90, 0, 0};

const std::vector<ModelLook>& Looks() {
    static const std::vector<ModelLook> looks = {
        // A lobbed grey stone: curves.
        {Weapon::Types::Stone, true, {{MeshKind::Sphere, {0.35f, 0.3f, 0.32f}, {}, {}, 0x8a8a8a}}},
        // A thrown axe turning end over end: curves.
        {Weapon::Types::Axe,
         true,
         {{MeshKind::Cylinder, {0.06f, 0.6f, 0.06f}, {}, {}, 0x8b5a2b},
          {MeshKind::Box, {0.08f, 0.2f, 0.28f}, {0, 0.25f, 0.1f}, {}, 0xc0c6cc}},
         {720, 0, 0}},
        // A thrown spear: curves.
        {Weapon::Types::Spear,
         true,
         {{MeshKind::Cylinder, {0.05f, 1.2f, 0.05f}, {}, kAlongFlight, 0x9c6b3c},
          {MeshKind::Box, {0.1f, 0.1f, 0.22f}, {0, 0, 0.65f}, {0, 45, 0}, 0xb0b8c0}}},
        // An arrow from a bow: curves.
        {Weapon::Types::Bow,
         true,
         {{MeshKind::Cylinder, {0.03f, 0.8f, 0.03f}, {}, kAlongFlight, 0xa07850},
          {MeshKind::Box, {0.12f, 0.02f, 0.15f}, {0, 0, -0.35f}, {}, 0xe74c3c}},
         {},
         {0xfff2d0, 0.06f, 0.15f}},
        // A crossbow bolt, shorter and heavier: still shot, so it curves.
        {Weapon::Types::Crossbow,
         true,
         {{MeshKind::Cylinder, {0.04f, 0.5f, 0.04f}, {}, kAlongFlight, 0x5d4037},
          {MeshKind::Box, {0.1f, 0.02f, 0.1f}, {0, 0, -0.2f}, {}, 0x2c3e50}},
         {},
         {0xfff2d0, 0.06f, 0.15f}},
        // A spinning shuriken: thrown, so it curves.
        {Weapon::Types::Shuriken,
         true,
         {{MeshKind::Box, {0.4f, 0.03f, 0.1f}, {}, {0, 45, 0}, 0x9aa4b0},
          {MeshKind::Box, {0.4f, 0.03f, 0.1f}, {}, {0, -45, 0}, 0x9aa4b0}},
         {0, 1080, 0}},
        // A cluster of shotgun pellets: a fast gun, flat.
        {Weapon::Types::Shotgun,
         false,
         {{MeshKind::Sphere, {0.1f, 0.1f, 0.1f}, {-0.08f, 0, 0}, {}, 0x555555},
          {MeshKind::Sphere, {0.1f, 0.1f, 0.1f}, {0.08f, 0.04f, 0}, {}, 0x555555},
          {MeshKind::Sphere, {0.1f, 0.1f, 0.1f}, {0, -0.07f, 0.05f}, {}, 0x555555}}},
        // Brass bullets for the guns: fast, flat.
        {Weapon::Types::Revolver, false, {{MeshKind::Capsule, {0.1f, 0.25f, 0.1f}, {}, kAlongFlight, 0xd4a017}}},
        {Weapon::Types::Thompson, false, {{MeshKind::Capsule, {0.09f, 0.22f, 0.09f}, {}, kAlongFlight, 0xc9a227}}},
        {Weapon::Types::M16, false, {{MeshKind::Capsule, {0.07f, 0.3f, 0.07f}, {}, kAlongFlight, 0xe0b84a}}},
        // A guided rocket that climbs and dives onto its target: curves, with smoke.
        {Weapon::Types::Javelin,
         true,
         {{MeshKind::Cylinder, {0.14f, 0.7f, 0.14f}, {}, kAlongFlight, 0x4b5320},
          {MeshKind::Sphere, {0.14f, 0.14f, 0.2f}, {0, 0, 0.35f}, {}, 0x2f3516}},
         {},
         {0xd0d0d0, 0.25f, 0.5f}},
        // A glowing laser bolt: flat, with a bright trail.
        {Weapon::Types::SciFi,
         false,
         {{MeshKind::Capsule, {0.1f, 0.6f, 0.1f}, {}, kAlongFlight, 0x4ff0ff}},
         {},
         {0x9ffcff, 0.15f, 0.2f}},
    };
    return looks;
}

engine::MeshRenderer& AddMesh(GameObject& go, MeshKind kind, Vector3 size, uint32_t rgb) {
    auto& renderer = go.AddComponent<engine::MeshRenderer>(kind);
    renderer.meshScale = size;
    renderer.material().color = Color::FromRgb(rgb);
    return renderer;
}

// Emits along the flight and leaves its particles behind in the world, so a
// trail keeps fading where the bullet was after the mesh is hidden.
void AddTrail(GameObject& modelRoot, const Trail& trail) {
    auto& go = GameObject::Create("Trail", &modelRoot.transform());
    auto& particles = go.AddComponent<engine::ParticleSystem>();
    particles.looping = true;
    particles.duration = 1;
    particles.emissionRate = 40;
    particles.maxParticles = 24;
    particles.startSpeed = 0;
    particles.startLifetime = trail.lifetime;
    particles.startSize = {trail.size * 0.6f, trail.size};
    particles.startColor = Color::FromRgb(trail.rgb);
    particles.simulationSpace = engine::ParticleSimulationSpace::World;
    particles.Prepare();  // its model first wakes mid-level, when a shot picks it
}

// What a copy of the template is built from, worked out once per template
// rather than for each of the hundreds of pooled bullets at every load: one
// material per colour of the looks, shared by every copy (a copy per bullet made
// hundreds of materials of each colour; nothing recolours one bullet's pieces on
// their own), and each piece's rotation from its angles.
struct PreparedPiece {
    MeshKind mesh;
    Vector3 size;
    Vector3 position;
    engine::Quaternion rotation;
    engine::Material* material;
};

struct PreparedLook {
    const ModelLook* look;
    std::vector<PreparedPiece> pieces;
};

struct BulletKit {
    std::map<uint32_t, engine::Material> materials;
    std::vector<PreparedLook> looks;
};

std::shared_ptr<const BulletKit> PrepareKit(const std::vector<ModelLook>& looks) {
    auto kit = std::make_shared<BulletKit>();
    for (const ModelLook& look : looks)
        for (const MeshPiece& p : look.parts) kit->materials[p.rgb].color = Color::FromRgb(p.rgb);
    for (const ModelLook& look : looks) {
        PreparedLook& prepared = kit->looks.emplace_back(PreparedLook{&look, {}});
        for (const MeshPiece& p : look.parts)
            prepared.pieces.push_back(
                {p.mesh, p.size, p.position, engine::Quaternion::Euler(p.euler), &kit->materials.at(p.rgb)});
    }
    return kit;
}

BulletModel& BuildModel(const PreparedLook& prepared, Transform& bullet) {
    const ModelLook& look = *prepared.look;
    // Off until a shot chooses it. A trail sits beside the mesh, not under it, so
    // hiding the mesh leaves the trail to fade; a look without one is its own mesh
    // (one object less in each of the hundreds of pooled bullets a load builds).
    auto& root = GameObject::Create(Weapon::ToString(look.type), &bullet, false);
    auto& mesh = look.trail.rgb != 0 ? GameObject::Create("Model", &root.transform()) : root;
    mesh.transform().ReserveChildren(prepared.pieces.size());
    for (const PreparedPiece& p : prepared.pieces) {
        auto& part = GameObject::Create("Piece", &mesh.transform());
        part.transform().SetLocalPosition(p.position);
        part.transform().SetLocalRotation(p.rotation);
        part.AddComponent<engine::MeshRenderer>(p.mesh, p.material).meshScale = p.size;
    }
    if (look.spin != Vector3{}) mesh.AddComponent<BulletSpin>().degreesPerSecond = look.spin;
    if (look.trail.rgb != 0) AddTrail(root, look.trail);
    auto& model = root.AddComponent<BulletModel>();
    model.model = &mesh;
    model.curveShot = look.curveShot;
    return model;
}

// --- Track kinds ---

struct BulletBlockSettings {
    Vector3 size{3, 2.5f, 0.4f};
};
struct TargetSettings {
    float health = 20;
    Vector3 size{2, 2, 0.5f};
};

// A block or target as wide as two tracks at most.
constexpr engine::Range kTargetSize[] = {engine::Range{0, kTrackWidth * 2, true}, engine::Above(0), engine::Above(0)};

const std::vector<engine::FieldRule<BulletBlockSettings>>& BulletBlockFields() {
    using S = BulletBlockSettings;
    static const std::vector<engine::FieldRule<S>> rules = {
        {.name = "size", .member = &S::size, .purpose = "the block that stops bullets", .coordinates = kTargetSize},
    };
    return rules;
}

const std::vector<engine::FieldRule<TargetSettings>>& TargetFields() {
    using S = TargetSettings;
    static const std::vector<engine::FieldRule<S>> rules = {
        {.name = "health", .member = &S::health, .purpose = "damage the practice target takes", .range = engine::Above(0)},
        {.name = "size", .member = &S::size, .purpose = "its size", .coordinates = kTargetSize},
    };
    return rules;
}

void BuildBulletBlock(const PlacedObject& o, const BulletBlockSettings& s, Transform& root) {
    auto& go = PlaceInactive(o, root);
    StandingBox(go, s.size, false);
    go.AddComponent<BulletBlock>();
    AddMesh(go, MeshKind::Box, s.size, 0x7f8c8d).meshOffset = {0, s.size.y / 2, 0};
    go.SetActive(true);
}

void BuildTarget(const PlacedObject& o, const TargetSettings& s, Transform& root) {
    auto& go = PlaceInactive(o, root);
    SetLayerByName(go, "Target");
    StandingBox(go, s.size, true);
    // Receivers in this order: the health counts the hit, then the board recoils.
    auto& health = go.AddComponent<HealthScript>();
    auto& reaction = go.AddComponent<HitReaction>();
    reaction.scaleType = HitReaction::ScaleReaction::Punch;

    auto& board = GameObject::Create("Board", &go.transform());
    AddMesh(board, MeshKind::Box, s.size, 0xf5f5f5).meshOffset = {0, s.size.y / 2, 0};
    auto& bull = GameObject::Create("Bullseye", &board.transform());
    bull.transform().SetLocalPosition({0, s.size.y / 2, -s.size.z / 2 - 0.01f});
    AddMesh(bull, MeshKind::Quad, {s.size.x * 0.4f, s.size.y * 0.4f, 1}, 0xe74c3c);

    auto& label = GameObject::Create("Health", &go.transform());
    label.transform().SetLocalPosition({0, s.size.y + 0.6f, 0});
    auto& text = label.AddComponent<engine::TextMesh>();
    text.fontSize = 14;
    text.faceCamera = true;

    health._health = s.health;
    health._useText = true;
    health.textMesh = &text;
    // A destroyed target leaves the track.
    health.OnDead.Add([&go] { go.SetActive(false); });
    go.SetActive(true);
}

}  // namespace

engine::Template BulletTemplate() {
    return {"Bullet",
            [kit = PrepareKit(Looks()), layer = engine::Layers::NameToLayer("Bullet")](Transform* parent) -> GameObject& {
                auto& go = GameObject::Create("Bullet", parent);
                if (layer >= 0) go.SetLayer(layer);
                auto& sphere = go.AddComponent<engine::SphereCollider>();
                sphere.SetIsTrigger(true);
                sphere.SetRadius(0.3f);
                sphere.SetEnabled(false);  // on only while flying
                auto& bullet = go.AddComponent<Bullet>();
                bullet.col = &sphere;
                go.transform().ReserveChildren(kit->looks.size());
                for (const PreparedLook& look : kit->looks)
                    bullet.models[static_cast<int>(look.look->type)] = &BuildModel(look, go.transform());
                return go;
            }};
}

void BuildShooting(engine::Transform& managers, engine::Transform& player) {
    auto& predictor = GameObject::Create("TargetPredictor", &player);
    predictor.AddComponent<TargetPredictor>().offset = {0, 1.2f, 0};  // chest height of the bottom stickman

    auto& shooter = GameObject::Create("PlayerShootHandler", &managers);
    auto& firePoint = GameObject::Create("FirePoint", &shooter.transform());
    auto& handler = shooter.AddComponent<PlayerShootHandler>();
    handler.shootType = ShootType::Single;
    handler.firePoint = &firePoint.transform();
    // Nothing launches the bullets it places, so they would stay out of the
    // pool for good and grow it by one a volley: present, but off until a
    // scene gives it a launcher.
    handler.SetEnabled(false);
}

void RegisterShootingTrackKinds() {
    RegisterRuledKind<BulletBlockSettings>("BulletBlock", BuildBulletBlock, BulletBlockFields());
    RegisterRuledKind<TargetSettings>("Target", BuildTarget, TargetFields());
}

}  // namespace stackshot
