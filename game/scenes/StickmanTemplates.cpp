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
// Twelve stickmen at this scale stand 21.6 * 0.45 = 9.72 units tall.
constexpr Vector3 kMaxTowerScale{0.45f, 0.45f, 0.45f};

// Above 0 by its rule, so a body always has a height.
float BodyHeight() { return Tuning().StickmanHeight; }

// One colour per age, bright and far apart so that a glance tells the ages
// apart: warm for the early ages, cool for the late ones, gold and cyan last.
constexpr int kAgeColours[Stickman::kAgeCount] = {0xf0843c, 0xd9a441, 0x9ccc3d, 0x3fb86b, 0x22b5a5, 0x2fa3e6,
                                                  0x3f6fe0, 0x6a5ae0, 0x9b59d6, 0xd65ab8, 0xf5c518, 0x18e0ff};

// A weapon is a few boxes and balls, in the hand's space (+z along the shot).
struct WeaponPart {
    MeshKind mesh;
    Vector3 size;
    Vector3 at;  // centre
    int colour;
};
constexpr int kMaxWeaponParts = 3;
struct WeaponLook {
    float muzzle;     // how far ahead of the hand the shot leaves
    bool hideOnFire;  // thrown weapons leave the hand with the shot
    WeaponPart parts[kMaxWeaponParts];
};
constexpr int kWood = 0x8d5a2b, kSteel = 0xcfd8dc, kGunMetal = 0x2b3138, kStone = 0x8a8f98;
// In Weapon::Types order. The muzzle distances are the shot's: a change there
// changes where bullets start.
constexpr WeaponLook kWeaponLooks[Weapon::kTypeCount] = {
    {0.22f, true, {{MeshKind::Sphere, {0.3f, 0.27f, 0.3f}, {0, 0, 0.1f}, kStone}}},  // Stone
    {0.55f,
     true,
     {{MeshKind::Box, {0.06f, 0.06f, 0.62f}, {0, 0, 0.27f}, kWood},  // Axe: the haft
      {MeshKind::Box, {0.05f, 0.3f, 0.2f}, {0, 0.08f, 0.5f}, kSteel}}},
    {1.2f,
     true,
     {{MeshKind::Box, {0.05f, 0.05f, 1.25f}, {0, 0, 0.55f}, kWood},  // Spear
      {MeshKind::Sphere, {0.1f, 0.1f, 0.3f}, {0, 0, 1.2f}, kSteel}}},
    {0.12f,
     false,
     {{MeshKind::Capsule, {0.07f, 0.9f, 0.07f}, {0, 0, 0.14f}, kWood},  // Bow: the stave and its string
      {MeshKind::Box, {0.015f, 0.86f, 0.015f}, {0, 0, 0.02f}, 0xf5f5f5}}},
    {0.45f,
     false,
     {{MeshKind::Box, {0.1f, 0.1f, 0.6f}, {0, 0, 0.22f}, kWood},  // Crossbow: the stock and the bow
      {MeshKind::Box, {0.66f, 0.06f, 0.07f}, {0, 0, 0.42f}, kGunMetal}}},
    {0.25f,
     true,
     {{MeshKind::Box, {0.34f, 0.03f, 0.09f}, {0, 0, 0.12f}, kSteel},  // Shuriken: a cross of blades
      {MeshKind::Box, {0.09f, 0.03f, 0.34f}, {0, 0, 0.12f}, kSteel}}},
    {0.8f,
     false,
     {{MeshKind::Box, {0.09f, 0.09f, 0.62f}, {0, 0.02f, 0.5f}, kGunMetal},  // Shotgun
      {MeshKind::Box, {0.1f, 0.15f, 0.34f}, {0, -0.02f, 0.05f}, kWood}}},
    {0.3f,
     false,
     {{MeshKind::Box, {0.07f, 0.09f, 0.32f}, {0, 0.03f, 0.15f}, 0xb0bec5},  // Revolver: barrel and grip
      {MeshKind::Box, {0.07f, 0.17f, 0.08f}, {0, -0.06f, 0}, kWood}}},
    {0.75f,
     false,
     {{MeshKind::Box, {0.1f, 0.15f, 0.75f}, {0, 0.02f, 0.33f}, 0x4e342e},  // Thompson: body, drum, barrel
      {MeshKind::Cylinder, {0.2f, 0.08f, 0.2f}, {0, -0.1f, 0.3f}, kGunMetal},
      {MeshKind::Box, {0.05f, 0.05f, 0.2f}, {0, 0.04f, 0.72f}, kGunMetal}}},
    {0.85f,
     false,
     {{MeshKind::Box, {0.08f, 0.14f, 0.85f}, {0, 0.02f, 0.38f}, kGunMetal},  // M16: body, magazine, sight
      {MeshKind::Box, {0.06f, 0.22f, 0.08f}, {0, -0.12f, 0.36f}, 0x111111},
      {MeshKind::Box, {0.03f, 0.07f, 0.2f}, {0, 0.12f, 0.2f}, 0x111111}}},
    {1.4f,
     true,
     {{MeshKind::Box, {0.05f, 0.05f, 1.4f}, {0, 0, 0.6f}, 0xeceff1},  // Javelin: a white shaft, a red point
      {MeshKind::Sphere, {0.09f, 0.09f, 0.32f}, {0, 0, 1.32f}, 0xe53935}}},
    {0.7f,
     false,
     {{MeshKind::Box, {0.13f, 0.15f, 0.7f}, {0, 0, 0.3f}, 0x263238},  // SciFi: a dark body with a glowing core
      {MeshKind::Sphere, {0.2f, 0.2f, 0.2f}, {0, 0.08f, 0.2f}, 0xff4fd8},
      {MeshKind::Box, {0.08f, 0.08f, 0.22f}, {0, 0, 0.68f}, 0x18ffff}}},
};

// Sizes the mesh through the renderer and leaves the object's transform at scale 1, so children
// such as a weapon's muzzle can be placed in plain units.
engine::MeshRenderer& Part(GameObject& go, MeshKind kind, Vector3 scale, Vector3 offset, int colour) {
    auto& renderer = go.AddComponent<engine::MeshRenderer>(kind);
    renderer.meshScale = scale;
    renderer.meshOffset = offset;
    renderer.material().color = Color::FromRgb(colour);
    return renderer;
}

// `colour` a third of the way to white: the head reads as a ball above the body.
int Lighter(int colour) {
    auto channel = [colour](int shift) {
        const int c = (colour >> shift) & 0xff;
        return (c + (255 - c) / 3) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

// A limb hanging from `joint` (local to the figure), turned by `euler`.
void Limb(GameObject& figure, const char* name, Vector3 joint, Vector3 euler, float thickness, float length, int colour) {
    auto& limb = GameObject::Create(name, &figure.transform());
    limb.transform().SetLocalPosition(joint);
    limb.transform().SetLocalEulerAngles(euler);
    Part(limb, MeshKind::Capsule, {thickness, length, thickness}, {0, -length / 2, 0}, colour);
}

// A stick figure `h` tall standing on its origin, facing +z: a round head, a
// short torso, legs apart and arms out, so the shape reads even when small.
// The right hand holds the weapon forward.
void Figure(GameObject& body, float h, int colour) {
    auto& figure = GameObject::Create("Figure", &body.transform());
    const float limb = 0.085f * h;
    Part(figure, MeshKind::Capsule, {0.24f * h, 0.37f * h, 0.2f * h}, {0, 0.6f * h, 0}, colour);           // torso
    Part(figure, MeshKind::Sphere, {0.26f * h, 0.26f * h, 0.26f * h}, {0, 0.9f * h, 0}, Lighter(colour));  // head
    for (float side : {-1.0f, 1.0f}) {
        Limb(figure, side < 0 ? "LegL" : "LegR", {0.065f * side * h, 0.47f * h, 0}, {0, 0, 6 * side}, limb, 0.49f * h,
             colour);
    }
    Limb(figure, "ArmL", {-0.14f * h, 0.76f * h, 0}, {0, 0, -14}, limb * 0.9f, 0.36f * h, colour);
    // Down to the weapon's grip, a little ahead of the body.
    Limb(figure, "ArmR", {0.14f * h, 0.76f * h, 0}, {-26, 0, 0}, limb * 0.9f, 0.29f * h, colour);
}

void AddWeapon(GameObject& body, int kind, float h) {
    const WeaponLook& look = kWeaponLooks[kind];
    auto& go = GameObject::Create("Weapon", &body.transform());
    go.transform().SetLocalPosition({0.17f * h, 0.5f * h, 0.12f * h});  // in the right hand
    for (const WeaponPart& part : look.parts)
        if (part.size.x > 0) Part(go, part.mesh, part.size, part.at, part.colour);
    auto& muzzle = GameObject::Create("FirePoint", &go.transform());
    muzzle.transform().SetLocalPosition({0, 0, look.muzzle});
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
    // Only the one standing on the track casts a shadow that shows: the ones
    // on shoulders are too high.
    GroundShadow(go, 0.55f, 0.5f, 0.8f);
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
        {.name = "cardAge",
         .member = &S::cardAge,
         .purpose = "the age of the stickman the card gives",
         .range = engine::Between(1, Stickman::kAgeCount)},
        {.name = "cardType",
         .member = &S::cardTypeName,
         .purpose = "whether the stickman joins the tower or takes the place of one",
         .oneOf = kCardTypeNames},
    };
    return rules;
}

// Shared by the visible box, the runner's trigger and the bullets' trigger, so that what is seen,
// touched and shot stays the same size.
constexpr Vector3 kCardSize{2.4f, 3.2f, 0.2f};
constexpr float kFaceOffset = 0.25f;  // each figure stands this far in front of its face

// Makes a complete stickman at 0.8 scale as a figure on the card. The name follows from the yaw: 0
// is the back figure, any other angle the front one. With a body height of 1.8 it spans 0.3 to
// 1.74, well within the card's 3.2.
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
    GroundShadow(go, 1.5f, 0.35f);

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

// Holds only a name and the build function, so each Instantiate runs BuildStickman afresh, with
// the body height and config data of that moment.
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
