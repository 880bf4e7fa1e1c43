/*
 * Defines three gate kinds for level layouts and the template of the plank burst. For each kind a
 * rule table or a reader fills a settings struct, the gate type's name is turned into its enum
 * value, and a builder assembles colliders, meshes and labels under an inactive root. The builder
 * also hands the gate component pointers to the parts it works with. RegisterBuiltKind activates
 * the root as soon as the builder returns, so every field and pointer must be set by then. A
 * single gate and each half of a pair go through the same BuildGateOn.
 */
#include "game/scenes/GateKinds.h"

#include "game/scenes/LayoutObjects.h"

#include <string>
#include <tuple>
#include <utility>

#include "engine/anim/Animation.h"
#include "engine/assets/JsonReader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "game/levels/LevelLayout.h"
#include "game/track/Gate.h"
#include "game/track/GateType.h"
#include "game/track/HighGate.h"
#include "game/track/PlankFX.h"

namespace stackshot {
namespace {

using engine::Color;
using engine::GameObject;
using engine::JsonReader;
using engine::MeshKind;
using engine::Transform;
using engine::Vector3;

// --- Settings ---

struct GateSettings {
    // The rule table fills this name only; gateType keeps its default until TypeNamed runs after
    // the fields are read, and the builders look at gateType alone.
    std::string gateTypeName;  // as content writes it, then
    GateType gateType = GateType::FireRate;
    float value = 1;
    int increaseRate = 1;
    bool increaseByDamage = false;
    int plankHealth = 0;
    int brickHealth = 0;
};
struct GatePairSettings {
    GateSettings left, right;
};
struct HighGateSettings {
    std::string gateTypeName;
    GateType gateType = GateType::FireRate;
    float value = 1;
    float height = 1;
};

// The names content writes, from the one table of gate types.
constexpr auto kGateTypeNames = [] {
    // The length follows kGateTypes, so a type added there is accepted by both rule tables with no
    // change here. The views point at the table's own names and copy nothing.
    std::array<std::string_view, std::size(kGateTypes)> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = kGateTypes[i].name;
    return names;
}();

// The type of a name the table let through (an unknown one is reported there).
GateType TypeNamed(const std::string& name) {
    // The match is exact, including upper and lower case.
    for (const GateTypeEntry& entry : kGateTypes)
        if (entry.name == name) return entry.type;
    return GateType::FireRate;
}

const std::vector<engine::FieldRule<GateSettings>>& GateFields() {
    using S = GateSettings;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A field that is not required falls back on the default in GateSettings.
    static const std::vector<engine::FieldRule<S>> rules = {
        {.name = "gateType",
         .member = &S::gateTypeName,
         .required = true,
         .purpose = "what passing the gate raises",
         .oneOf = kGateTypeNames},
        {.name = "value", .member = &S::value, .required = true, .purpose = "what it adds at first"},
        {.name = "increaseRate", .member = &S::increaseRate, .purpose = "what each hit adds to the value"},
        {.name = "increaseByDamage",
         .member = &S::increaseByDamage,
         .purpose = "whether a hit adds its damage instead of the rate"},
        {.name = "plankHealth",
         .member = &S::plankHealth,
         .purpose = "hits the planks in front take (0: none)",
         .range = engine::AtLeast(0)},
        {.name = "brickHealth",
         .member = &S::brickHealth,
         .purpose = "hits the brick wall in front takes (0: none)",
         .range = engine::AtLeast(0)},
    };
    return rules;
}

const std::vector<engine::FieldRule<HighGateSettings>>& HighGateFields() {
    using S = HighGateSettings;
    // The lower bound on height comes from HighGate itself, so the layout check and the component
    // share one limit.
    static const std::vector<engine::FieldRule<S>> rules = {
        {.name = "gateType",
         .member = &S::gateTypeName,
         .required = true,
         .purpose = "what touching the gate raises",
         .oneOf = kGateTypeNames},
        {.name = "value", .member = &S::value, .required = true, .purpose = "what it adds"},
        {.name = "height",
         .member = &S::height,
         .purpose = "how high it stands: only a tower this tall touches it",
         .range = engine::AtLeast(HighGate::MinHeight)},
    };
    return rules;
}

// `r` holds the gate's fields; `owner` is the placed object, which names it in messages.
void ReadGate(const JsonReader& r, const JsonReader& owner, GateSettings& s) {
    // The label is taken from the owner because a pair's side holds only gate settings, with no
    // kind or name. A bad field in a pair named "P3" is thus reported with (GatePair "P3").
    engine::ReadFields(r, s, GateFields(), ObjectLabel(owner));
    // Has to follow ReadFields, which fills the name.
    s.gateType = TypeNamed(s.gateTypeName);
}

// The pair's fields are a gate's, under "left" and under "right".
std::vector<engine::FieldDoc> GatePairDocs() {
    std::vector<engine::FieldDoc> docs;
    for (const char* side : {"left", "right"})
        for (engine::FieldDoc doc : engine::DocsOf(GateFields())) {
            // The loop variable is a copy, so the prefix never piles up: "value" becomes
            // "left.value" in the first pass and "right.value" in the second. Six gate fields give
            // twelve entries.
            doc.name = std::string(side) + "." + doc.name;
            docs.push_back(std::move(doc));
        }
    return docs;
}

// --- The gate ---

constexpr float kGateWidth = 4.4f;
constexpr float kOpening = 4;  // height of the opening under the bar
constexpr float kBarHeight = 0.9f;
constexpr float kFrameTop = kOpening + kBarHeight;
constexpr float kPlankZ = -1.7f;       // the barrier stands in front of the wall...
constexpr float kWallZ = -0.9f;        // ...which stands in front of the gate
constexpr float kTriggerDepth = 2.4f;  // from in front of the planks to just behind the frame
constexpr int kPlankCount = 7;
// Rows of the brick wall, bottom up: 31 bricks.
constexpr int kBrickRows[] = {7, 6, 7, 6, 5};
// A row of seven measures 7 * 0.6 + 6 * 0.03 = 4.38, just inside the gate's width of 4.4. Check
// that sum before changing the brick, the gap or the row counts.
constexpr Vector3 kBrickSize{0.6f, 0.45f, 0.4f};
constexpr float kBrickGap = 0.03f;
// Half the gate's width plus 0.2, so the two triggers end at x -0.2 and +0.2 and do not overlap.
constexpr float kPairOffset = 2.4f;  // each gate of a pair from the track's middle

// Coloured by the gate (GameConfig's materials), so without a material of its own.
engine::MeshRenderer& Recoloured(GameObject& go, MeshKind kind, Vector3 scale, Vector3 offset) {
    auto& renderer = go.AddComponent<engine::MeshRenderer>(kind);
    renderer.meshScale = scale;
    renderer.meshOffset = offset;
    return renderer;
}

// The frame comes first among the gate's children: passing punches it.
void BuildFrame(GameObject& go, Gate& gate) {
    auto& frame = GameObject::Create("Frame", &go.transform());
    for (float side : {-1.0f, 1.0f}) {
        auto& post = GameObject::Create(side < 0 ? "PostL" : "PostR", &frame.transform());
        post.transform().SetLocalPosition({side * (kGateWidth / 2 + 0.1f), 0, 0});
        // The offset of half the height puts the post's foot at the gate's origin, as the box mesh
        // is centred.
        Mesh(post, MeshKind::Box, {0.25f, kFrameTop, 0.25f}, {0, kFrameTop / 2, 0}, Color::FromRgb(0xecf0f1));
        GroundShadow(post, 0.4f, 0.4f);
    }
    // A pad on the ground keeps the view through the opening clear.
    auto& panel = GameObject::Create("Panel", &frame.transform());
    // The centre comes to z -1.2 + 0.4 = -0.8, the same as the trigger's in BuildGateOn, so the
    // pad lies where the gate is touched. The two sums are written separately and must change
    // together.
    panel.transform().SetLocalPosition({0, 0.03f, -kTriggerDepth / 2 + 0.4f});
    auto& bar = GameObject::Create("Bar", &frame.transform());
    // Only the pad and the bar are listed for recolouring; the posts keep the fixed colour given
    // above.
    gate.gateRenderers = {
        &Recoloured(panel, MeshKind::Plane, {kGateWidth, 1, kTriggerDepth}, {}),
        &Recoloured(bar, MeshKind::Box, {kGateWidth + 0.5f, kBarHeight, 0.3f}, {0, kOpening + kBarHeight / 2, 0})};
    // The bar's front face is at z -0.15, so the text stands 0.05 in front of it.
    gate.gateNameText = &Label(frame, "GateName", {0, kOpening + kBarHeight / 2, -0.2f}, 8);
    gate.gateNameText->maxWidth = kGateWidth;
}

void BuildPlanks(GameObject& go, Gate& gate) {
    auto& barrier = GameObject::Create("Planks", &go.transform());
    for (int i = 0; i < kPlankCount; ++i) {
        auto& plank = GameObject::Create("Plank" + std::to_string(i + 1), &barrier.transform());
        // Centres run from 0.45 to 3.45, and planks 0.36 high leave gaps of 0.14. The top one ends
        // at about 3.75 with its tilt, below the bar at 4; an eighth would run into the bar.
        plank.transform().SetLocalPosition({0, 0.45f + 0.5f * static_cast<float>(i), kPlankZ});
        plank.transform().SetLocalEulerAngles({0, 0, i % 2 ? -3.0f : 3.0f});  // nailed on by hand
        Mesh(plank, MeshKind::Box, {kGateWidth + 0.2f, 0.36f, 0.12f}, {}, Color::FromRgb(0x9c6b3c));
        // Listed from the ground up.
        gate.planks.push_back(&plank);
    }
}

void BuildWall(GameObject& go, Gate& gate) {
    auto& wall = GameObject::Create("Wall", &go.transform());
    float y = 0;
    for (int count : kBrickRows) {
        for (int i = 0; i < count; ++i) {
            // Each brick stands on its origin, so a fallen one rests on the ground.
            auto& brick = GameObject::Create("Brick", &wall.transform());
            // Centres the row on x 0: seven bricks start at -3 * 0.63 = -1.89, six at -2.5 * 0.63
            // = -1.575. Neighbouring counts in kBrickRows differ by one, which is what shifts each
            // row half a brick against the one below.
            const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * (kBrickSize.x + kBrickGap);
            brick.transform().SetLocalPosition({x, y, kWallZ});
            Mesh(brick, MeshKind::Box, kBrickSize, {0, kBrickSize.y / 2, 0}, Color::FromRgb(0xb5523b));
            auto& body = brick.AddComponent<engine::Rigidbody>();
            // A kinematic body ignores gravity and forces, so the wall stands still for as long as
            // this is set. The gate gets the bodies, bottom row first.
            body.isKinematic = true;
            gate.bricks.push_back(&body);
        }
        y += kBrickSize.y + kBrickGap;
    }
}

// Everything of one gate on `go`, which is still inactive.
Gate& BuildGateOn(GameObject& go, const GateSettings& s) {
    SetLayerByName(go, "Gate");
    auto& gate = go.AddComponent<Gate>();
    gate.gateType = s.gateType;
    gate.currentValue = s.value;
    gate.increaseRate = s.increaseRate;
    gate.increaseByDamage = s.increaseByDamage;
    gate.plankHealth = s.plankHealth;
    gate.brickHealth = s.brickHealth;

    // The runner passes through it and bullets hit it, planks and wall included.
    auto& trigger = go.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetSize({kGateWidth, kFrameTop, kTriggerDepth});
    // The centre is -1.7 - 0.3 + 1.2 = -0.8, so the box runs from z -2.0, ahead of the planks, to
    // 0.4, behind the posts.
    trigger.SetCenter({0, kFrameTop / 2, kPlankZ - 0.3f + kTriggerDepth / 2});
    gate.gateCollider = &trigger;

    // Stays ahead of the other children made below, since the frame has to be the first child.
    BuildFrame(go, gate);
    auto& center = GameObject::Create("Center", &go.transform());
    center.transform().SetLocalPosition({0, kOpening / 2, 0});
    gate.valueText = &Label(center, "Value", {0, 0.4f, -0.1f}, 20);
    gate.valueText->maxWidth = kGateWidth - 0.4f;  // clear of the posts and the gate beside
    gate.increaseText = &Label(center, "Increase", {0, -0.9f, -0.1f}, 10);
    gate.center = &center;
    // Zero health builds nothing and leaves the gate's list empty. A gate may have both barriers,
    // the planks then standing 0.8 in front of the wall.
    if (s.plankHealth > 0) BuildPlanks(go, gate);
    if (s.brickHealth > 0) BuildWall(go, gate);
    // Made even when there is no barrier, so the pointer is set on every gate.
    gate.obstacleHealthText = &Label(go, "ObstacleHealth", {0, 1.9f, kPlankZ - 0.4f}, 14);
    return gate;
}

GameObject& BuildGate(const PlacedObject& o, const GateSettings& s, Transform& root) {
    auto& go = PlaceInactive(o, root);
    BuildGateOn(go, s);
    return go;
}

GameObject& BuildGatePair(const PlacedObject& o, const GatePairSettings& s, Transform& root) {
    auto& go = PlaceInactive(o, root);
    // The settings go by pointer into `s`, which outlives the loop, so neither side is copied.
    for (auto [name, x, settings] : {std::tuple{"LeftGate", -kPairOffset, &s.left}, {"RightGate", kPairOffset, &s.right}}) {
        auto& side = GameObject::Create(name, &go.transform());
        // The sides are not made inactive themselves: the inactive root holds them back, so
        // neither gate wakes before both are built.
        side.transform().SetLocalPosition({x, 0, 0});
        BuildGateOn(side, *settings);
    }
    return go;
}

// --- The high gate ---

constexpr float kHighGateWidth = 4.4f;
constexpr Vector3 kBoardSize{kHighGateWidth, 3, 0.3f};
constexpr float kCollectSeconds = 0.5f;

GameObject& BuildHighGate(const PlacedObject& o, const HighGateSettings& s, Transform& root) {
    auto& go = PlaceInactive(o, root);
    auto& col = go.AddComponent<engine::BoxCollider>();
    col.SetIsTrigger(true);
    col.SetSize({kHighGateWidth, kBoardSize.y, 1});
    auto& anim = go.AddComponent<engine::Animation>();
    anim.AddClip("Collect", kCollectSeconds);
    // The clip has only a name and a length here, and must not start by itself when the gate
    // wakes.
    anim.playAutomatically = false;

    auto& gate = go.AddComponent<HighGate>();
    gate.gateType = s.gateType;
    gate.value = s.value;
    gate.height = s.height;
    gate.col = &col;
    gate.anim = &anim;
    for (float side : {-1.0f, 1.0f}) {
        // Two units tall at scale 1: the layout stretches them up to the board.
        auto& pole = GameObject::Create(side < 0 ? "LeftPole" : "RightPole", &go.transform());
        pole.transform().SetLocalPosition({side * (kHighGateWidth / 2 + 0.1f), 0, 0});
        Mesh(pole, MeshKind::Cylinder, {0.25f, 2, 0.25f}, {0, 1, 0}, Color::FromRgb(0xecf0f1));
        (side < 0 ? gate.leftPole : gate.rightPole) = &pole.transform();
    }
    auto& board = GameObject::Create("Board", &go.transform());
    // The board's origin is its bottom edge, so its transform's height is the height of that edge.
    Mesh(board, MeshKind::Box, kBoardSize, {0, kBoardSize.y / 2, 0}, Color::FromRgb(0x3aa0ff));
    gate.gate = &board.transform();
    auto& canvas = GameObject::Create("Canvas", &board.transform());
    // Halfway up the board and 0.05 in front of its face. As the board's child, the canvas moves
    // along with it.
    canvas.transform().SetLocalPosition({0, kBoardSize.y / 2, -kBoardSize.z / 2 - 0.05f});
    gate.nameText = &Label(canvas, "Name", {0, 0.8f, 0}, 8);
    gate.nameText->maxWidth = kBoardSize.x;
    gate.valueText = &Label(canvas, "Value", {0, -0.3f, 0}, 16);
    gate.valueText->maxWidth = kBoardSize.x;
    gate.canvas = &canvas;  // laid out for its height when it wakes
    return go;
}

// --- The plank burst ---

constexpr int kSplinters = 6;

GameObject& BuildPlankFX(Transform* parent) {
    auto& go = GameObject::Create("PlankFX", parent);
    auto& fx = go.AddComponent<PlankFX>();
    for (int i = 0; i < kSplinters; ++i) {
        auto& splinter = GameObject::Create("Splinter", &go.transform());
        // A plank's length broken in pieces, slightly out of line.
        const float x = (static_cast<float>(i) - (kSplinters - 1) / 2.0f) * 0.75f;
        // The centres run from x -1.875 to 1.875. Pieces 0.7 long at steps of 0.75 span 4.45 in
        // all, nearly the 4.6 of a whole plank.
        splinter.transform().SetLocalPosition({x, i % 2 ? 0.06f : -0.06f, 0});
        Mesh(splinter, MeshKind::Box, {0.7f, 0.3f, 0.1f}, {}, Color::FromRgb(0x9c6b3c));
        auto& body = splinter.AddComponent<engine::Rigidbody>();
        body.drag = 0.5f;
        fx.parts.push_back(&body);
    }
    // Has to come after the loop, which puts the splinters in place and lists them in `parts`.
    fx.CaptureDefaultPositions();
    return go;
}

}  // namespace

engine::Template PlankFXTemplate() { return {"PlankFX", BuildPlankFX}; }

void RegisterGateTrackKinds() {
    // The table's fields are read before this callback runs, so the name is already there to
    // convert.
    RegisterBuiltKind<GateSettings>("Gate", BuildGate, GateFields(),
                                    [](const JsonReader&, GateSettings& s) { s.gateType = TypeNamed(s.gateTypeName); });
    RegisterBuiltKind<GatePairSettings>(
        "GatePair", BuildGatePair,
        [](const JsonReader& r, GatePairSettings& s) {
            // The settings lie one level down, where the flat rule table does not reach, so the
            // pair reads each side itself, passes `r` on as the owner and supplies its own docs.
            r.Object("left", [&](const JsonReader& side) { ReadGate(side, r, s.left); });
            r.Object("right", [&](const JsonReader& side) { ReadGate(side, r, s.right); });
        },
        GatePairDocs());
    RegisterBuiltKind<HighGateSettings>(
        "HighGate", BuildHighGate, HighGateFields(),
        [](const JsonReader&, HighGateSettings& s) { s.gateType = TypeNamed(s.gateTypeName); });
}

}  // namespace stackshot
