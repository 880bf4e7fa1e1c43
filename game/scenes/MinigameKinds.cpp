/*
 * Turns two kinds of level-layout entry, the jar stack and the minigame area, into trees of game
 * objects. Each kind has a settings struct, a table of field rules and a builder, and
 * RegisterMinigameTrackKinds joins the three under the name that layouts use. A builder places its
 * root object, hangs meshes and labels under it, then hands pointers to those children to the game
 * components that drive them. The minigame builder also shares state across a level: the first
 * area creates the manager and band line that later areas find under the same root.
 */
#include "game/scenes/MinigameKinds.h"

#include "game/scenes/LayoutObjects.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/assets/JsonReader.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/finish/BandAnimation.h"
#include "game/finish/BandLocator.h"
#include "game/finish/BandManager.h"
#include "game/finish/BandObject.h"
#include "game/finish/MiniGameArea.h"
#include "game/finish/MinigameManager.h"
#include "game/levels/LevelLayout.h"
#include "game/track/Amphora.h"
#include "game/track/AmphoraParent.h"
#include "game/track/AmphoraPiece.h"
#include "game/track/HealthScript.h"

namespace stackshot {
namespace {
using engine::Color;
using engine::GameObject;
using engine::JsonReader;
using engine::MeshKind;
using engine::Transform;
using engine::Vector3;

// --- Amphora stack ---

constexpr int kMaxJars = 3;
constexpr int kMaxPiecesPerJar = 40;
constexpr float kJarWidth = 1.6f;
constexpr float kJarHeight = 1.4f;
constexpr int kPiecesPerRing = 5;
constexpr float kPieceThickness = 0.25f;
constexpr Vector3 kWaitingJarScale{0.85f, 1, 0.85f};  // a jar grows to full size when exposed
constexpr int kJarColour = 0xc8643b;
constexpr int kPieceColours[2] = {0xd9774a, 0xb9562f};

struct AmphoraStackSettings {
    float health = 30;
    int jars = 3;
    int piecesPerJar = 10;
    float breakForce = 150;
};

// Returns a reference to a function-local static, so the table is built on the first call and
// stays valid for the registration that keeps using it. The defaults in the struct lie within
// these ranges; keep them in step when either changes.
const std::vector<engine::FieldRule<AmphoraStackSettings>>& AmphoraStackFields() {
    using S = AmphoraStackSettings;
    static const std::vector<engine::FieldRule<S>> rules = {
        {.name = "health",
         .member = &S::health,
         .purpose = "damage the stack takes, which is the capacity it pays",
         .range = engine::Above(0)},
        {.name = "jars", .member = &S::jars, .purpose = "jars in the stack", .range = engine::Between(1, kMaxJars)},
        {.name = "piecesPerJar",
         .member = &S::piecesPerJar,
         .purpose = "pieces each jar breaks into",
         .range = engine::Between(1, kMaxPiecesPerJar)},
        {.name = "breakForce",
         .member = &S::breakForce,
         .purpose = "push that throws the pieces off",
         .range = engine::AtLeast(0)},
    };
    return rules;
}

// The shell: rings of curved-looking boards round the jar, bottom ring first,
// each board turned to face outwards. Every other ring is turned half a board.
void BuildShell(GameObject& fractured, int count) {
    // Rounds up so that leftover pieces get a ring of their own: 10 pieces make 2 rings and 12
    // make 3. The range on piecesPerJar starts at 1, which keeps the division by `rings` below
    // from meeting zero.
    const int rings = (count + kPiecesPerRing - 1) / kPiecesPerRing;
    const float ringHeight = kJarHeight / static_cast<float>(rings);
    // Half a board's thickness inside the jar's surface, 0.8 - 0.125 = 0.675, so the middle of
    // each outer face is level with the solid jar.
    const float radius = kJarWidth / 2 - kPieceThickness / 2;
    for (int i = 0; i < count; ++i) {
        const int ring = i / kPiecesPerRing;
        // The last ring may be short. With 12 pieces, ring 2 holds min(5, 12 - 10) = 2 boards,
        // which then stand 180 degrees apart instead of 72.
        const int inRing = std::min(kPiecesPerRing, count - ring * kPiecesPerRing);
        const float step = 360.0f / static_cast<float>(inRing);
        const float yaw = static_cast<float>(i % kPiecesPerRing) * step + (ring % 2 ? step / 2 : 0);
        const float rad = yaw * std::numbers::pi_v<float> / 180.0f;
        // The side of a regular polygon whose corners lie on the circle: five boards give 2 *
        // 0.675 * sin(36°), about 0.79. One board would come out with almost no width by this
        // formula, so rings of one or two take a fixed 1.28.
        const float width =
            inRing >= 3 ? 2 * radius * std::sin(std::numbers::pi_v<float> / static_cast<float>(inRing)) : kJarWidth * 0.8f;
        auto& piece = GameObject::Create("Piece" + std::to_string(i + 1), &fractured.transform());
        // Yaw 0 points along +z, hence sine on x and cosine on z. That matches the rotation set
        // below, which turns the board's thin side along the radius.
        piece.transform().SetLocalPosition(
            {std::sin(rad) * radius, (static_cast<float>(ring) + 0.5f) * ringHeight, std::cos(rad) * radius});
        piece.transform().SetLocalEulerAngles({0, yaw, 0});
        // The board is 4% lower than its ring, which leaves a thin gap between rings.
        Mesh(piece, MeshKind::Box, {width, ringHeight * 0.96f, kPieceThickness}, {}, Color::FromRgb(kPieceColours[i % 2]));
        piece.AddComponent<AmphoraPiece>();
    }
}

// `k` counts from the top of the stack and `y` is the jar's foot. Jar 0 starts at full size, the
// others at the narrower waiting scale with targetScale holding the size they grow to.
Amphora& BuildJar(Transform& stack, int k, float y, int pieceCount) {
    auto& go = GameObject::Create("Amphora" + std::to_string(k + 1), &stack);
    go.transform().SetLocalPosition({0, y, 0});
    if (k > 0) go.transform().SetLocalScale(kWaitingJarScale);
    auto& jar = go.AddComponent<Amphora>();
    jar.targetScale = {1, 1, 1};

    auto& solid = GameObject::Create("Solid", &go.transform());
    Mesh(solid, MeshKind::Cylinder, {kJarWidth, kJarHeight, kJarWidth}, {0, kJarHeight / 2, 0}, Color::FromRgb(kJarColour));
    // Created switched off, so the whole jar shows at first and the shell stays hidden behind it.
    auto& fractured = GameObject::Create("Fractured", &go.transform(), false);
    BuildShell(fractured, pieceCount);
    jar.solidPiece = &solid;
    jar.fracturedPiece = &fractured;
    jar.useAutoOrdered = true;
    // Comes after BuildShell and after useAutoOrdered is set, since the pieces have to exist
    // before they can be put in order.
    jar.GetPiecesOrdered();
    return jar;
}

// The jars stand on each other; the top one is exposed first, so it comes
// first in the hierarchy.
GameObject& BuildAmphoraStack(const PlacedObject& o, const AmphoraStackSettings& s, Transform& root) {
    auto& go = PlaceInactive(o, root);
    SetLayerByName(go, "Target");
    const float height = kJarHeight * static_cast<float>(s.jars);
    StandingBox(go, {kJarWidth + 0.2f, height, kJarWidth + 0.2f}, true);
    GroundShadow(go, 0.8f * kJarWidth, 0.45f);

    auto& label = GameObject::Create("Health", &go.transform());
    label.transform().SetLocalPosition({0, height + 0.7f, 0});
    auto& text = label.AddComponent<engine::TextMesh>();
    text.fontSize = 12;
    text.faceCamera = true;

    // The same starting health goes to the label's script and to AmphoraParent below, so the
    // number shown and the stack's own count begin equal.
    auto& health = go.AddComponent<HealthScript>();
    health._health = s.health;
    health._useText = true;
    health.textMesh = &text;
    auto& stack = go.AddComponent<AmphoraParent>();
    stack.health = s.health;
    stack.healthScript = &health;
    stack.breakForce = s.breakForce;

    // Counts down from the top: three jars stand at heights 2.8, 1.4 and 0, and the one at 2.8 is
    // created first.
    for (int k = 0; k < s.jars; ++k)
        BuildJar(go.transform(), k, kJarHeight * static_cast<float>(s.jars - 1 - k), s.piecesPerJar);
    return go;
}

// --- Minigame area ---

constexpr float kGateHeight = 5;
constexpr float kGateDepth = 2;
constexpr float kBandX = 6.8f;  // beside the track, outside the gateway's posts
constexpr float kBandWidth = 1.6f;
constexpr float kBandTop = 0.6f;
constexpr float kGrinderZ = 2 - BandObject::kRideEndBeforeArea;  // just past the band's end

struct MinigameAreaSettings {
    std::string header = "STICKMAN";
    float bandLength = 50;  // how far the band reaches back from the area
};

const std::vector<engine::FieldRule<MinigameAreaSettings>>& MinigameAreaFields() {
    using S = MinigameAreaSettings;
    static const std::vector<engine::FieldRule<S>> rules = {
        {.name = "header", .member = &S::header, .purpose = "the word the area's sign shows after the count"},
        {.name = "bandLength",
         .member = &S::bandLength,
         .purpose = "how far back beside the track the band runs",
         .range = engine::Above(0)},
    };
    return rules;
}

// One manager of areas and one band line per level, made with its first area.
void EnsureLevelMinigames(Transform& root, const Vector3& firstAreaPosition) {
    // Later areas stop here, so the band line keeps the x of the first area. Each area places its
    // own band from its own x, so areas of one level need the same x for their bands to lie on
    // that line.
    if (root.gameObject().GetComponentInChildren<MinigameManager>(true)) return;
    auto& go = GameObject::Create("Minigames", &root);
    go.AddComponent<MinigameManager>();
    auto& line = GameObject::Create("BandLine", &go.transform());
    line.transform().SetLocalPosition({firstAreaPosition.x + kBandX, kBandTop, 0});
    line.AddComponent<BandManager>();
}

void Box(GameObject& parent, const char* name, Vector3 at, Vector3 size, int colour) {
    auto& go = GameObject::Create(name, &parent.transform());
    go.transform().SetLocalPosition(at);
    Mesh(go, MeshKind::Box, size, {}, Color::FromRgb(colour));
}

void BuildBand(GameObject& area, float length) {
    auto& band = GameObject::Create("Band", &area.transform());
    band.AddComponent<BandLocator>();
    // Puts the band's front end at -kRideEndBeforeArea whatever its length; a longer band only
    // reaches farther back.
    band.transform().SetLocalPosition({kBandX, 0, -BandObject::kRideEndBeforeArea - length / 2});
    Mesh(band, MeshKind::Box, {kBandWidth, kBandTop, length}, {0, kBandTop / 2, 0}, Color::FromRgb(0x4a4f57));
    auto& belt = GameObject::Create("Belt", &band.transform());
    // Raised a hair above the band's top, as two surfaces at the same height would flicker.
    belt.transform().SetLocalPosition({0, kBandTop + 0.01f, 0});
    auto& surface = Mesh(belt, MeshKind::Plane, {kBandWidth * 0.9f, 1, length}, {}, Color::FromRgb(0x2d3436), "chevrons");
    // One repeat for every 1.6 units of length, 31.25 for a band of 50, so the chevrons do not
    // stretch on longer bands.
    surface.material().mainTextureScale = {1, length / kBandWidth};
    // Gets the very material scaled above, so the animation acts on this belt's surface.
    belt.AddComponent<BandAnimation>().bandMaterials = {&surface.material()};
}

GameObject& BuildMinigameArea(const PlacedObject& o, const MinigameAreaSettings& s, Transform& root) {
    EnsureLevelMinigames(root, o.position);
    auto& go = PlaceInactive(o, root, "Minigame");
    StandingBox(go, {kTrackWidth, kGateHeight, kGateDepth}, true);
    auto& area = go.AddComponent<MiniGameArea>();
    area.header = s.header;

    // The gateway: two posts and a beam across the track.
    for (float side : {-1.0f, 1.0f})
        Box(go, side < 0 ? "PostL" : "PostR", {side * (kTrackWidth / 2 + 0.35f), kGateHeight / 2, 0},
            {0.5f, kGateHeight, 0.5f}, 0xf39c12);
    // Rests on the posts' tops and ends level with their outer sides: each post reaches 0.35 +
    // 0.25 = 0.6 past the track's edge, 1.2 for both.
    Box(go, "Beam", {0, kGateHeight + 0.25f, 0}, {kTrackWidth + 1.2f, 0.5f, 0.5f}, 0xf39c12);

    auto& sign = GameObject::Create("Sign", &go.transform());
    sign.transform().SetLocalPosition({0, kGateHeight + 1.6f, 0});
    Mesh(sign, MeshKind::Box, {4.6f, 1.8f, 0.2f}, {}, Color::FromRgb(0x2e86de));
    auto& label = GameObject::Create("Text", &sign.transform());
    // In front of the board's face, which is at -0.1, on the side the runner comes from.
    label.transform().SetLocalPosition({0, 0, -0.2f});
    auto& text = label.AddComponent<engine::TextMesh>("0 " + s.header);
    text.fontSize = 14;
    text.faceCamera = true;
    text.maxWidth = 4.3f;  // on the sign
    area.canvas = &sign;
    area.textMesh = &text;

    auto& grinder = GameObject::Create("Grinder", &go.transform());
    grinder.transform().SetLocalPosition({kBandX, 0, kGrinderZ});
    Mesh(grinder, MeshKind::Cylinder, {2.4f, 1.6f, 2.4f}, {0, 0.8f, 0}, Color::FromRgb(0x636e72));
    // An empty point at the top of the 1.6-high cylinder. The area is given this point as its
    // grinder, not the cylinder's foot.
    auto& mouth = GameObject::Create("Mouth", &grinder.transform());
    mouth.transform().SetLocalPosition({0, 1.6f, 0});
    area.grinder = &mouth.transform();

    BuildBand(go, s.bandLength);
    return go;
}

}  // namespace

void RegisterMinigameTrackKinds() {
    RegisterBuiltKind<AmphoraStackSettings>("AmphoraStack", BuildAmphoraStack, AmphoraStackFields());
    RegisterBuiltKind<MinigameAreaSettings>("MinigameArea", BuildMinigameArea, MinigameAreaFields());
}

void ConfigureAmphoraPieceLayer(engine::PhysicsWorld& physics) {
    engine::Layers::SetName(AmphoraPiece::kLayer, "AmphoraPiece");
    // The loop includes the pieces' own layer, so they pass through each other as well.
    for (int layer = 0; layer < 32; ++layer) physics.IgnoreLayerCollision(AmphoraPiece::kLayer, layer, true);
}

}  // namespace stackshot
