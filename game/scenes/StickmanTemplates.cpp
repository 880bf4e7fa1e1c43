#include "game/scenes/StickmanTemplates.h"

#include "game/scenes/LayoutObjects.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/JsonReader.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "game/core/Tuning.h"
#include "game/levels/LevelLayout.h"
#include "game/movement/LeanMovementDirection.h"
#include "game/stickmen/Stickman.h"
#include "game/stickmen/StickmanAnimations.h"
#include "game/stickmen/StickmanAnimatorController.h"
#include "game/stickmen/StickmanAnimatorEvents.h"
#include "game/stickmen/StickmanAnimatorHandler.h"
#include "game/stickmen/StickmanBody.h"
#include "game/stickmen/StickmanCard.h"
#include "game/stickmen/StickmanHolder.h"
#include "game/stickmen/StickmanManager.h"
#include "game/stickmen/StickmanShootHandler.h"
#include "game/stickmen/Weapon.h"
#include "game/combat/CumulativeDamage.h"
#include "game/behaviours/RagdollHandler.h"

namespace stackshot {
namespace {
using engine::Color;
using engine::GameObject;
using engine::MeshKind;
using engine::Transform;
using engine::Vector3;

// Twelve stickmen of 1.8 stand 21.6 units tall; at this scale the full tower
// stays within the tower camera's view.
constexpr Vector3 kDefaultTowerScale{1, 1, 1};
constexpr Vector3 kMaxTowerScale{0.45f, 0.45f, 0.45f};

// Above 0 by its rule, so a body always has a height.
float BodyHeight() { return Tuning().StickmanHeight; }

// One colour per age, from stone age browns to sci-fi cyan.
constexpr int kAgeColours[Stickman::kAgeCount] = {0x8d6e63, 0xa1887f, 0xc0a060, 0x7cb342, 0x43a047, 0xfdd835,
                                                  0xfb8c00, 0xe53935, 0x8e24aa, 0x3949ab, 0x1e88e5, 0x00e5ff};

struct WeaponLook {
    MeshKind mesh;
    Vector3 size;
    int colour;
    bool hideOnFire;  // thrown weapons leave the hand with the shot
};
// In Weapon::Types order.
constexpr WeaponLook kWeaponLooks[Weapon::kTypeCount] = {
    {MeshKind::Sphere, {0.22f, 0.22f, 0.22f}, 0x757575, true},    // Stone
    {MeshKind::Box, {0.08f, 0.12f, 0.55f}, 0x6d4c41, true},       // Axe
    {MeshKind::Cylinder, {0.05f, 0.05f, 1.2f}, 0x8d6e63, true},   // Spear
    {MeshKind::Box, {0.05f, 0.7f, 0.12f}, 0x795548, false},       // Bow
    {MeshKind::Box, {0.5f, 0.08f, 0.45f}, 0x5d4037, false},       // Crossbow
    {MeshKind::Box, {0.25f, 0.03f, 0.25f}, 0xb0bec5, true},       // Shuriken
    {MeshKind::Cylinder, {0.09f, 0.09f, 0.8f}, 0x424242, false},  // Shotgun
    {MeshKind::Box, {0.06f, 0.14f, 0.3f}, 0x9e9e9e, false},       // Revolver
    {MeshKind::Box, {0.1f, 0.16f, 0.75f}, 0x3e2723, false},       // Thompson
    {MeshKind::Box, {0.08f, 0.15f, 0.85f}, 0x263238, false},      // M16
    {MeshKind::Cylinder, {0.04f, 0.04f, 1.4f}, 0xcfd8dc, true},   // Javelin
    {MeshKind::Box, {0.12f, 0.12f, 0.7f}, 0x18ffff, false},       // SciFi
};

engine::MeshRenderer& Part(GameObject& go, MeshKind kind, Vector3 scale, Vector3 offset, int colour) {
    auto& renderer = go.AddComponent<engine::MeshRenderer>(kind);
    renderer.meshScale = scale;
    renderer.meshOffset = offset;
    renderer.material().color = Color::FromRgb(colour);
    return renderer;
}

// A stick figure `h` tall standing on its origin, facing +z.
void Figure(GameObject& body, float h, int colour) {
    auto& figure = GameObject::Create("Figure", &body.transform());
    const float limb = 0.07f * h;
    Part(figure, MeshKind::Capsule, {0.2f * h, 0.38f * h, 0.2f * h}, {0, 0.6f * h, 0}, colour);          // torso
    Part(figure, MeshKind::Sphere, {0.2f * h, 0.2f * h, 0.2f * h}, {0, 0.89f * h, 0}, 0xffe0bd);         // head
    for (float side : {-1.0f, 1.0f}) {
        auto& leg = GameObject::Create(side < 0 ? "LegL" : "LegR", &figure.transform());
        Part(leg, MeshKind::Capsule, {limb, 0.42f * h, limb}, {0.06f * h * side, 0.21f * h, 0}, colour);
        auto& arm = GameObject::Create(side < 0 ? "ArmL" : "ArmR", &figure.transform());
        Part(arm, MeshKind::Capsule, {limb, 0.34f * h, limb}, {0.15f * h * side, 0.6f * h, 0.04f * h}, colour);
    }
}

void AddWeapon(GameObject& body, int kind, float h) {
    const WeaponLook& look = kWeaponLooks[kind];
    auto& go = GameObject::Create("Weapon", &body.transform());
    go.transform().SetLocalPosition({0.17f * h, 0.5f * h, 0.12f * h});  // in the right hand
    Part(go, look.mesh, look.size, {0, 0, look.size.z / 2}, look.colour);
    auto& muzzle = GameObject::Create("FirePoint", &go.transform());
    muzzle.transform().SetLocalPosition({0, 0, look.size.z});
    auto& weapon = go.AddComponent<Weapon>();
    weapon.type = static_cast<Weapon::Types>(kind);
    weapon.age = kind + 1;
    weapon.firePoint = &muzzle.transform();
    muzzle.transform().ReserveChildren(2);  // the loaded bullet: its first shot allocates nothing
    weapon.hideOnFire = look.hideOnFire;
    if (look.hideOnFire) go.SetActive(false);  // shown from "Ready" to "Fire"
}

StickmanBody& AddBody(Transform& root, int k, float h) {
    auto& go = GameObject::Create("Body" + std::to_string(k + 1), &root, k == 0);
    auto& body = go.AddComponent<StickmanBody>();
    if (const auto& ages = Tuning().StickmanDatas; k < static_cast<int>(ages.size())) body.data = ages[k];
    auto& animator = go.AddComponent<engine::Animator>();
    animator.SetController(&StickmanAnimatorController());
    animator.keepStateOnDisable = true;  // a body shown again keeps its parameters
    go.AddComponent<StickmanAnimatorEvents>();
    auto& ragdoll = go.AddComponent<RagdollHandler>();
    ragdoll.getChilds = true;
    ragdoll.disableOnStart = true;

    auto& holder = GameObject::Create("Holder", &go.transform());
    holder.transform().SetLocalPosition({0, h, 0});  // on the shoulders: the next one stands here
    holder.AddComponent<StickmanHolder>();
    holder.transform().ReserveChildren(1);  // the next stickman, seated mid-level without allocating
    body.holder = &holder.transform();

    Figure(go, h, kAgeColours[k]);
    AddWeapon(go, k, h);
    return body;
}

GameObject& BuildStickman(Transform* parent) {
    auto& go = GameObject::Create("Stickman", parent, false);
    const float h = BodyHeight();
    auto& stickman = go.AddComponent<Stickman>();
    go.AddComponent<StickmanAnimatorHandler>();
    go.AddComponent<StickmanShootHandler>();
    auto& lean = go.AddComponent<LeanMovementDirection>();
    lean.SetLeanAngle({6, 10});
    stickman.bodies.reserve(Stickman::kAgeCount);
    for (int k = 0; k < Stickman::kAgeCount; ++k) stickman.bodies.push_back(&AddBody(go.transform(), k, h));
    go.SetActive(true);
    return go;
}

// --- The card ---


struct CardSettings {
    int cardAge = 1;
    std::string cardTypeName = "Add";  // as content writes it, then
    StickmanCard::CardType cardType = StickmanCard::CardType::Add;
};

constexpr std::string_view kCardTypeNames[] = {"Add", "Replace"};

const std::vector<engine::FieldRule<CardSettings>>& CardFields() {
    using S = CardSettings;
    static const std::vector<engine::FieldRule<S>> rules = {
        {.name = "cardAge", .member = &S::cardAge, .purpose = "the age of the stickman the card gives",
         .range = engine::Between(1, Stickman::kAgeCount)},
        {.name = "cardType", .member = &S::cardTypeName,
         .purpose = "whether the stickman joins the tower or takes the place of one", .oneOf = kCardTypeNames},
    };
    return rules;
}

constexpr Vector3 kCardSize{2.4f, 3.2f, 0.2f};
constexpr float kFaceOffset = 0.25f;  // each figure stands this far in front of its face

Stickman& Face(Transform& card, float z, float yaw) {
    auto& go = engine::Instantiate(StickmanTemplate(), &card);
    go.SetName(yaw == 0 ? "BackStickman" : "FrontStickman");
    go.transform().SetLocalPosition({0, 0.3f, z});
    go.transform().SetLocalEulerAngles({0, yaw, 0});
    go.transform().SetLocalScale({0.8f, 0.8f, 0.8f});
    return *go.GetComponent<Stickman>();
}

void BuildCard(const PlacedObject& o, const CardSettings& s, Transform& root) {
    // Woken once every reference is set.
    auto& go = PlaceInactive(o, root, "StickmanCard");

    // The runner's contact (it collects whatever it touches).
    auto& contact = go.AddComponent<engine::BoxCollider>();
    contact.SetIsTrigger(true);
    contact.SetSize(kCardSize);
    contact.SetCenter({0, kCardSize.y / 2, 0});

    auto& card = go.AddComponent<StickmanCard>();
    card.cardAge = s.cardAge;
    card.cardType = s.cardType;

    // The meter takes the bullets: a trigger on the layer the aim looks for.
    auto& meterGo = GameObject::Create("Meter", &go.transform());
    SetLayerByName(meterGo, "Target");
    auto& meterBox = meterGo.AddComponent<engine::BoxCollider>();
    meterBox.SetIsTrigger(true);
    meterBox.SetSize(kCardSize);
    meterBox.SetCenter({0, kCardSize.y / 2, 0});
    card.cumulativeDamage = &meterGo.AddComponent<CumulativeDamage>();

    auto& flip = GameObject::Create("Card", &go.transform());
    Part(flip, MeshKind::Box, kCardSize, {0, kCardSize.y / 2, 0},
         s.cardType == StickmanCard::CardType::Add ? 0x2e86de : 0xe67e22);
    card.cardTransform = &flip.transform();
    // The front figure faces the oncoming runner (-z); the back one shows after a half turn.
    card.frontStickman = &Face(flip.transform(), -kCardSize.z / 2 - kFaceOffset, 180);
    card.backStickman = &Face(flip.transform(), kCardSize.z / 2 + kFaceOffset, 0);

    auto& normal = GameObject::Create("Default", &go.transform());
    // Side by side over the card, each in its half.
    card.currentLevelText = &Label(normal, "CurrentLevel", {-0.6f, kCardSize.y + 0.5f, 0}, 16);
    card.currentLevelText->maxWidth = kCardSize.x / 2;
    card.nextLevelText = &Label(normal, "NextLevel", {0.6f, kCardSize.y + 0.5f, 0}, 10);
    card.nextLevelText->maxWidth = kCardSize.x / 2;
    card.defaultCanvas = &normal;
    auto& maxed = GameObject::Create("Max", &go.transform(), false);
    Label(maxed, "MaxLabel", {0, kCardSize.y + 0.5f, 0}, 16).text = "MAX";
    card.maxCanvas = &maxed;

    go.SetActive(true);
}

}  // namespace

engine::Template StickmanTemplate() { return engine::Template{"Stickman", BuildStickman}; }

void BuildTower(Transform& playerRoot) {
    auto& towerBase = GameObject::Create("Tower", &playerRoot);
    towerBase.AddComponent<StickmanHolder>().SetAsMainHolder();

    auto& main = engine::Instantiate(StickmanTemplate(), &towerBase.transform());
    main.SetName("MainStickman");

    auto& managerGo = GameObject::Create("StickmanManager", &playerRoot, false);
    auto& manager = managerGo.AddComponent<StickmanManager>();
    manager.mainStickman = main.GetComponent<Stickman>();
    manager.tower = &towerBase.transform();
    towerBase.transform().ReserveChildren(static_cast<size_t>(towerBase.transform().childCount()) + 1);
    manager.defaultScale = kDefaultTowerScale;
    manager.maxScale = kMaxTowerScale;
    managerGo.SetActive(true);

    GameObject::Create("StickmanAnimations", &playerRoot).AddComponent<StickmanAnimations>();
}

void RegisterStickmanTrackKinds() {
    RegisterRuledKind<CardSettings>("StickmanCard", BuildCard, CardFields(), [](const engine::JsonReader&, CardSettings& s) {
        s.cardType = s.cardTypeName == "Replace" ? StickmanCard::CardType::Replace : StickmanCard::CardType::Add;
    });
}

}  // namespace stackshot
