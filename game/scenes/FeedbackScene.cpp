#include "game/scenes/FeedbackScene.h"

#include "game/scenes/BulletTemplates.h"
#include "game/scenes/GateKinds.h"
#include "game/scenes/StickmanTemplates.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/renderdata/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/tween/TweenManager.h"
#include "game/core/Random.h"
#include "game/feedback/Audio.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/VFXManager.h"
#include "game/finish/MoneyParticle.h"
#include "game/pool/PoolManager.h"

namespace stackshot {
namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshKind;
using engine::ParticleSystem;
using engine::Template;
using engine::Transform;
using engine::Vector3;
using ParticleType = ParticleManager::ParticleType;

// The material of a stand-in mesh; `material` lives as long as the process.
engine::Material* Tint(engine::Material& material, Color color) {
    // The pointer ends up inside a template's factory and is used long after this call returns, so
    // callers pass a function-local static. Objects made from that template are all given the same
    // material.
    material.color = color;
    return &material;
}

// Makes a template for an object with a single mesh. An empty `layer` leaves the object on the
// layer it was created with.
Template Mesh(std::string name, MeshKind kind, Vector3 size, Vector3 offset, engine::Material* material,
              std::string layer = {}) {
    // Everything is captured by value because the factory runs later, when the arguments of this
    // call are gone.
    return {name, [name, kind, size, offset, material, layer](Transform* parent) -> GameObject& {
                GameObject& go = GameObject::Create(name, parent);
                // The layer name is looked up when an object is made, not when the template is, so
                // the layer must be known by then.
                if (!layer.empty()) go.SetLayer(engine::Layers::NameToLayer(layer));
                auto& renderer = go.AddComponent<engine::MeshRenderer>(kind, material);
                renderer.meshScale = size;
                renderer.meshOffset = offset;
                return go;
            }};
}

// The same short burst for pooled effects and ring copies; they differ in
// whether the effect starts by itself and switches its object off at the end.
ParticleSystem& AddBurst(GameObject& go, const Templates::Burst& look) {
    // Sets all that the two burst kinds have in common. The caller must still set playOnAwake and
    // stopAction, which are left untouched here.
    auto& particles = go.AddComponent<ParticleSystem>();
    particles.duration = 0.2f;
    particles.looping = false;
    // No steady emission: the particles come from the burst alone, and the cap below leaves room
    // for exactly one burst.
    particles.emissionRate = 0;
    particles.burstCount = look.count;
    particles.maxParticles = look.count;
    particles.shape = engine::ParticleShape::Sphere;
    particles.startColor = look.color;
    // The look gives upper limits and the lower ones are fractions of them. HitFX, with speed 4,
    // lifetime 0.35 and size 0.25, gets speeds from 1.6 to 4, lifetimes from 0.21 to 0.35 seconds
    // and sizes from 0.125 to 0.25.
    particles.startSpeed = {look.speed * 0.4f, look.speed};
    particles.startLifetime = {look.lifetime * 0.6f, look.lifetime};
    particles.startSize = {look.size * 0.5f, look.size};
    particles.gravityModifier = look.gravity;
    // In world space, particles already in flight stay where they are when the object moves.
    particles.simulationSpace = engine::ParticleSimulationSpace::World;
    return particles;
}

// Every pooled effect the game plays, in the colour of what it comes from, and
// how many of it are made up front (enough for the busiest level).
struct EffectPool {
    Templates::Burst look;
    int size;
};
const EffectPool kEffects[] = {
    // Enemies and finish objects under a full tower's fire: up to 21 and 31 of
    // these at once over a hundred autoplay levels.
    {{"HitFX", Color::FromRgb(0xe74c3c), 10, 4, 0.35f, 0.25f, 0.5f}, 32},
    {{"EnemyDieFX", Color::FromRgb(0xc0392b), 24, 6, 0.7f, 0.4f, 1}, 3},
    {{"ObstacleFX", Color::FromRgb(0xff8a1f), 16, 5, 0.5f, 0.35f, 1}, 3},
    {{"DamageFX", Color::FromRgb(0xffffff), 8, 3, 0.3f, 0.2f, 0}, 48},
    {{"FinishObjectBlowUpFX", Color::FromRgb(0xffd23f), 28, 7, 0.6f, 0.4f, 0.5f}, 4},
    // Drawn with the hexagon's own material, so white lets its colour through.
    {{"FinishObjectFX", Color::White(), 20, 5, 0.8f, 0.45f, 1.5f}, 4},
    {{"BulletHitFX", Color::FromRgb(0xfff275), 8, 4, 0.25f, 0.2f, 0}, 8},
    {{"MoneyFX", Color::FromRgb(0x2ecc71), 14, 4, 0.5f, 0.3f, -0.3f}, 6},
    {{"GateEnterFX", Color::FromRgb(0x3aa0ff), 24, 6, 0.6f, 0.35f, 0}, 3},
    {{"GateHitFX", Color::FromRgb(0xbfe3ff), 8, 3, 0.3f, 0.2f, 0}, 8},
    {{"BrickFX", Color::FromRgb(0xb5523b), 14, 5, 0.7f, 0.35f, 1.5f}, 6},
};

// Colours of the ring copies, by particle type number.
const Color kRingColors[ParticleManager::kParticleTypeCount] = {
    Color::FromRgb(0xc8643b),  // AmphoraHit: terracotta
    Color::FromRgb(0xb08050),  // Grinder: chips
    Color::FromRgb(0x9a9a9a),  // StoneHit
    Color::FromRgb(0xd8d8e0),  // AxeHit
    Color::FromRgb(0xc9a66b),  // SpearHit
    Color::FromRgb(0xa07850),  // ArrowHit
    Color::FromRgb(0xb8c8e8),  // ShurikenHit
    Color::FromRgb(0xfff275),  // BulletHit
    Color::FromRgb(0xff7a1f),  // RocketHit
    Color::FromRgb(0x4ff0ff),  // LaserHit
};
constexpr int kRingCopies = kHitEffectCopies;

struct ClipEntry {
    Audio audio;
    const char* clip;
};
const ClipEntry kClips[] = {
    {Audio::Success, "sfx_success"},      {Audio::Money, "sfx_money"},      {Audio::BreakObject, "sfx_break_object"},
    {Audio::GateEnter, "sfx_gate_enter"}, {Audio::GateHit, "sfx_gate_hit"}, {Audio::GatePlank, "sfx_gate_plank"},
    {Audio::GateBrick, "sfx_gate_brick"},
};
// This compares the number of rows, not which sounds they name, so a new Audio value needs its own
// row above.
static_assert(std::size(kClips) == kAudioCount, "a clip for every sound");

GameObject& Child(const char* name, Transform& parent) { return GameObject::Create(name, &parent); }

// The templates' own materials, one set per runtime: every copy of a template shares its one.
struct TemplateMaterials {
    engine::Material bullet, stickman, domino, evolvePiece;
};
TemplateMaterials& Materials() { return engine::Runtime::Get<TemplateMaterials>(); }

}  // namespace

namespace Templates {

Template Bullet() {
    engine::Material& material = Materials().bullet;
    return Mesh("Bullet", MeshKind::Sphere, {0.3f, 0.3f, 0.3f}, {}, Tint(material, Color::FromRgb(0xffd23f)), "Bullet");
}

Template Stickman() {
    engine::Material& material = Materials().stickman;
    return Mesh("Stickman", MeshKind::Capsule, {0.6f, 1.8f, 0.6f}, {0, 0.9f, 0}, Tint(material, Color::FromRgb(0x3aa0ff)));
}

Template Domino() {
    engine::Material& material = Materials().domino;
    return Mesh("Domino", MeshKind::Box, {0.6f, 1.2f, 0.2f}, {0, 0.6f, 0}, Tint(material, Color::FromRgb(0xf5f5f5)));
}

Template WeaponEvolveObjectPiece() {
    engine::Material& material = Materials().evolvePiece;
    return Mesh("WeaponEvolveObjectPiece", MeshKind::Box, {0.4f, 0.4f, 0.4f}, {}, Tint(material, Color::FromRgb(0x8e44ad)));
}

// The text sits on a child and the MoneyParticle on the root, which is handed a pointer to it, so
// the label must stay in place as long as the root is used.
Template PlusMoneyFX() {
    return {"PlusMoneyFX", [](Transform* parent) -> GameObject& {
                GameObject& root = GameObject::Create("PlusMoneyFX", parent);
                GameObject& label = GameObject::Create("Label", &root.transform());
                auto& text = label.AddComponent<engine::TextMesh>("$0");
                text.fontSize = 12;
                text.color = Color::FromRgb(0xffd23f);
                text.faceCamera = true;
                root.AddComponent<MoneyParticle>().moneyText = &text;
                return root;
            }};
}

// Copies `look` into the factory, so the caller's Burst need not outlive this call.
Template PooledBurst(const Burst& look) {
    return {look.name, [look](Transform* parent) -> GameObject& {
                GameObject& go = GameObject::Create(look.name, parent);
                auto& particles = AddBurst(go, look);
                // Nothing here calls Play, so the effect depends on this flag to start. Together
                // with the stop action below, it lets an effect run from start to switch-off
                // without a caller.
                particles.playOnAwake = true;
                particles.stopAction = engine::ParticleStopAction::Disable;
                return go;
            }};
}

Template RingBurst(ParticleType type) {
    const auto index = static_cast<size_t>(type);
    // The type number is the index into the colours, so number 3 takes the fourth entry, 0xd8d8e0.
    // A number outside the table falls back to white instead of reading past the end.
    Burst look{ParticleManager::ToString(type), index < std::size(kRingColors) ? kRingColors[index] : Color::White()};
    // From here on the look is the same for all rings; name and colour are what tells them apart.
    look.count = 10;
    look.speed = 4;
    look.lifetime = 0.4f;
    look.size = 0.25f;
    look.gravity = 0.5f;
    return {look.name, [look](Transform* parent) -> GameObject& {
                GameObject& go = GameObject::Create(look.name, parent);
                auto& particles = AddBurst(go, look);
                particles.playOnAwake = false;
                // The object is left on after the burst, so the same copy can be played again
                // without being switched on first.
                particles.stopAction = engine::ParticleStopAction::None;
                return go;
            }};
}

}  // namespace Templates

void BuildPools(Transform& managers) {
    auto& pools = Child("PoolManager", managers).AddComponent<PoolManager>();
    auto add = [&pools](std::string name, int size, Template prefab) {
        pools.pools.push_back({std::move(name), size, std::move(prefab)});
    };
    // A full tower at the fastest fire rate has up to about 380 bullets in flight at
    // once. Made up front, they cost the same memory on every level, and no volley
    // waits for a new one to be built.
    constexpr int kBullets = 400;
    add("Bullet", kBullets, BulletTemplate());
    // A bullet in flight runs up to two tweens (its path and its model's pop-in);
    // the rest of a level has never needed more than about a hundred at once.
    engine::tween::TweenManager::Current().Reserve(2 * kBullets + 128);
    add("Stickman", 16, StickmanTemplate());
    add("Domino", 20, Templates::Domino());
    // A full tower sends about 36 pieces a volley.
    add("WeaponEvolveObjectPiece", 48, Templates::WeaponEvolveObjectPiece());
    add("PlusMoneyFX", 8, Templates::PlusMoneyFX());
    add("PlankFX", 8, PlankFXTemplate());  // seven at once at most over a hundred levels
    for (const EffectPool& effect : kEffects) add(effect.look.name, effect.size, Templates::PooledBurst(effect.look));
}

namespace {

// A break jolts the view: a short shake and a pale flash, on the main camera's
// effects wherever that camera is when it happens. Each shake starts at its
// own place on the shake's path, drawn from a stream of the game seed.
constexpr float kImpactShake = 0.16f, kImpactShakeSeconds = 0.25f;
constexpr engine::Color kImpactFlash{1, 0.97f, 0.88f, 0.22f};
constexpr float kImpactFlashSeconds = 0.12f;
constexpr float kShakePhases = 10;  // seconds of the shake's path to start from
constexpr uint32_t kShakeStream = 0x5a4e;

void JoltTheView(Random::Stream& chance) {
    engine::Camera* camera = engine::Camera::main();
    auto* effects = camera ? camera->gameObject().GetComponent<engine::CameraEffects>() : nullptr;
    if (!effects) return;
    effects->Shake(kImpactShake, kImpactShakeSeconds, chance.Range(0.0f, kShakePhases));
    effects->Flash(kImpactFlash, kImpactFlashSeconds);
}

}  // namespace

void BuildFeedback(Transform& managers) {
    GameObject& audio = Child("AudioManager", managers);
    auto& source = audio.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    auto& sounds = audio.AddComponent<AudioManager>();
    sounds.audioSource = &source;
    const auto& db = engine::AssetDatabase::Main();
    for (const ClipEntry& entry : kClips) {
        if (const auto* clip = db.Find<engine::AudioClip>(entry.clip)) sounds.sfx.push_back({entry.audio, clip});
        else engine::Log::Error(std::string("BuildFeedback: no AudioClip \"") + entry.clip + "\"");
    }

    Child("HapticManager", managers).AddComponent<HapticManager>();
    Child("VFXManager", managers).AddComponent<VFXManager>().onImpact =
        [chance = std::make_shared<Random::Stream>(kShakeStream)] { JoltTheView(*chance); };

    auto& particles = Child("ParticleManager", managers).AddComponent<ParticleManager>();
    for (int t = 0; t < ParticleManager::kParticleTypeCount; ++t) {
        const auto type = static_cast<ParticleType>(t);
        ParticleManager::ParticleClass ring;
        ring.name = ParticleManager::ToString(type);
        ring.particleType = type;
        ring.particlePrefab = Templates::RingBurst(type);
        ring.poolCount = kRingCopies;
        particles.particleClasses.push_back(std::move(ring));
    }
}

}  // namespace stackshot
