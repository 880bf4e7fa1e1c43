/*
 * Turns two kinds of layout entry into scene objects, a field of hexagons with money inside and a
 * crystal that advances the weapon, and builds the weapon models for the evolution steps. Each
 * kind is registered as a table of field rules plus a builder; the field adds a check across
 * settings that its per-row lookups depend on. Both builders start from an inactive object, hang
 * meshes, colliders and labels on it, wire them into the gameplay components and return it without
 * switching it on. The model handler is activated here instead, once its list is complete.
 */
#include "game/scenes/FinishKinds.h"

#include "game/scenes/LayoutObjects.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/JsonReader.h"
#include "engine/assets/MathJson.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "game/core/Tuning.h"
#include "game/finish/FinishManager.h"
#include "game/finish/FinishObject.h"
#include "game/finish/Money.h"
#include "game/wiring/TriggerEventRaiser.h"
#include "game/levels/LevelLayout.h"
#include "game/track/PlayerEvolutionHandler.h"
#include "game/track/WeaponEvolveObject.h"
#include "game/ui/InGamePanel.h"

namespace stackshot {
namespace {
using engine::Color;
using engine::GameObject;
using engine::JsonReader;
using engine::MeshKind;
using engine::Transform;
using engine::Vector3;

// A hexagon's depth from flat side to flat side, per unit of its width across corners.
constexpr float kFlatPerCorner = 0.8660254f;

// --- The finish field ---

struct FinishFieldSettings {
    int rows = 6;
    int columns = 5;        // hexagons in a row (staggered: odd rows one fewer)
    float hexagonSize = 2;  // across the track, flat side to flat side
    float hexagonHeight = 2;
    float rowSpacing = 0;         // 0: the rows touch, honeycomb-like
    bool staggered = true;        // odd rows shifted half a hexagon
    int health = 5;               // the first row's
    int healthGrowth = 5;         // added per row
    std::vector<int> healths;     // per row, instead of health and growth
    std::vector<bool> greenRows;  // per row; unset: alternating, the first green

    // With the defaults row 0 takes 5 hits and row 5 takes 5 + 5 * 5 = 30. A list replaces the
    // formula outright and is indexed without a bounds check, so it needs an entry for each row,
    // which CheckFinishField demands.
    int RowHealth(int row) const { return healths.empty() ? health + healthGrowth * row : healths[row]; }
    bool RowGreen(int row) const { return greenRows.empty() ? row % 2 == 0 : greenRows[row]; }
    // Honeycomb rows lie three quarters of the corner width apart: 0.75 * size / 0.8660254, which
    // equals size * 0.8660254. A size of 2 gives 1.732, less than the 2.309 from corner to corner,
    // so staggered rows interlock.
    float Spacing() const { return rowSpacing > 0 ? rowSpacing : hexagonSize * kFlatPerCorner; }
};

constexpr int kMaxRows = 200, kMaxColumns = 20;
// The worst case is 100000000 + 1000000 * 199 = 299000000, below the int limit of 2147483647.
// Raising a limit, kMaxRows included, means redoing this sum.
constexpr int kMaxHealth = 100000000, kMaxHealthGrowth = 1000000;  // the last row's count stays an int

const std::vector<engine::FieldRule<FinishFieldSettings>>& FinishFieldFields() {
    using S = FinishFieldSettings;
    static const std::vector<engine::FieldRule<S>> rules = {
        {.name = "rows",
         .member = &S::rows,
         .purpose = "rows of hexagons (default with `healths`: one per entry)",
         .range = engine::Between(1, kMaxRows)},
        {.name = "columns",
         .member = &S::columns,
         .purpose = "hexagons in a row (staggered: at least 2, odd rows one fewer)",
         .range = engine::Between(1, kMaxColumns)},
        {.name = "hexagonSize",
         .member = &S::hexagonSize,
         .purpose = "a hexagon across the track, flat side to flat side",
         .range = engine::Above(0)},
        {.name = "hexagonHeight",
         .member = &S::hexagonHeight,
         .purpose = "how high a hexagon stands",
         .range = engine::Above(0)},
        {.name = "rowSpacing",
         .member = &S::rowSpacing,
         .purpose = "distance between rows (0: they touch)",
         .range = engine::AtLeast(0)},
        {.name = "staggered", .member = &S::staggered, .purpose = "whether odd rows are shifted half a hexagon"},
        {.name = "health",
         .member = &S::health,
         .purpose = "the first row's hits to blow a hexagon up",
         .range = engine::Between(1, kMaxHealth)},
        {.name = "healthGrowth",
         .member = &S::healthGrowth,
         .purpose = "hits each row adds to the one before",
         .range = engine::Between(0, kMaxHealthGrowth)},
        {.name = "healths",
         .member = &S::healths,
         .purpose = "each row's hits, one per row, instead of the two above",
         .range = engine::Between(1, kMaxHealth)},
        {.name = "greenRows",
         .member = &S::greenRows,
         .purpose = "each row green or not, one per row (none: alternating, the first green)"},
    };
    return rules;
}

// What the table cannot say: the rows follow `healths` when not given, and the
// per-row lists match the rows.
void CheckFinishField(const JsonReader& r, FinishFieldSettings& s) {
    // This comes first because the checks below compare against s.rows. Four entries in `healths`
    // without `rows` make 4 rows instead of the default 6, and `greenRows` must then have 4
    // entries too. The derived count does not come from the layout's `rows` field, so its range is
    // tested here; an empty list gives 0 and is reported.
    if (r.Has("healths") && !r.Has("rows")) {
        s.rows = static_cast<int>(s.healths.size());
        if (s.rows < 1 || s.rows > kMaxRows)
            r.Invalid("healths", "expected 1 to " + std::to_string(kMaxRows) + " entries, one per row" + ObjectLabel(r));
    }
    // Odd rows have one hexagon fewer, so a single column would leave them empty.
    if (s.staggered && s.columns < 2) r.Invalid("columns", "expected 2 or more when staggered" + ObjectLabel(r));
    const std::string perRow = "expected one entry per row (" + std::to_string(s.rows) + ")" + ObjectLabel(r);
    // Presence is tested rather than emptiness: a list written as empty is reported, while an
    // absent one falls back to the formula or the alternation.
    if (r.Has("healths") && s.healths.size() != static_cast<size_t>(s.rows)) r.Invalid("healths", perRow);
    if (r.Has("greenRows") && s.greenRows.size() != static_cast<size_t>(s.rows)) r.Invalid("greenRows", perRow);
}

// Inside its hexagon, out of reach: the collider stays off until the hexagon blows up.
Money& BuildHiddenMoney(GameObject& hexagon) {
    auto& go = GameObject::Create("Money", &hexagon.transform());
    go.SetTag("Money");
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize({1, 1, 0.5f});
    box.SetCenter({0, 1, 0});
    box.SetEnabled(false);
    // The coin is a child, so its quarter turn leaves the trigger box upright, spanning heights
    // 0.5 to 1.5 around the coin's centre.
    auto& coin = GameObject::Create("Coin", &go.transform());
    coin.transform().SetLocalPosition({0, 1, 0});
    coin.transform().SetLocalEulerAngles({90, 0, 0});  // on its edge, face toward the runner
    Mesh(coin, MeshKind::Cylinder, {0.8f, 0.12f, 0.8f}, {}, Color::FromRgb(0xffc629));
    auto& money = go.AddComponent<Money>();
    money.moneyCollider = &box;
    return money;
}

// A hexagon standing on its row, a corner toward the runner, so neighbours in
// a row meet flat side to flat side.
void BuildHexagon(Transform& row, const std::string& name, float x, int health, bool green, const FinishFieldSettings& s) {
    auto& go = GameObject::Create(name, &row);
    go.SetTag("FinishObject");
    SetLayerByName(go, "Target");
    go.transform().SetLocalPosition({x, 0, 0});
    const float size = s.hexagonSize, height = s.hexagonHeight;
    // The setting is measured flat to flat, but the prism is scaled by its width across corners: 2
    // / 0.8660254 = 2.309.
    const float corners = size / kFlatPerCorner;

    auto& hexagon = go.AddComponent<FinishObject>();
    hexagon.objHealth = health;
    hexagon.isgreen = green;
    // For a size of 2 the box is 1.732 deep, the same as the default row spacing, so boxes of
    // successive rows meet without overlapping although the drawn corners interlock.
    hexagon.baseCollider = &StandingBox(go, {size, height, size * kFlatPerCorner}, false);

    auto& model = GameObject::Create("Model", &go.transform());
    auto& prism = GameObject::Create("Hexagon", &model.transform());
    // The turn sits on this child, so modelRoot itself stays unrotated.
    prism.transform().SetLocalEulerAngles({0, 30, 0});
    Mesh(prism, MeshKind::HexPrism, {corners, height, corners}, {0, height / 2, 0},
         Color::FromRgb(green ? 0x4cd964 : 0x3aa0ff));
    hexagon.modelRoot = &model.transform();
    hexagon.hexagonModel = &prism;

    // Just clear of the near corner: for a size of 2 the corner is at z = -1.155 and the text at
    // -1.255. Any deeper and the prism would cover it.
    hexagon.healthText = &Label(go, "HealthText", {0, height / 2, -corners / 2 - 0.1f}, 9, Color::White());
    hexagon.money = &BuildHiddenMoney(go);
}

// A post with a "BEST" board, beside the field at the farthest row reached.
Transform& BuildHighScoreSign(Transform& field, float x) {
    // Built level with the first row, since the farthest row is not known here; FinishManager
    // receives the transform.
    auto& sign = GameObject::Create("HighScoreSign", &field);
    sign.transform().SetLocalPosition({x, 0, 0});
    Mesh(sign, MeshKind::Cylinder, {0.2f, 3, 0.2f}, {0, 1.5f, 0}, Color::FromRgb(0x8d6e63));
    auto& board = GameObject::Create("Board", &sign.transform());
    board.transform().SetLocalPosition({0, 3.3f, 0});
    Mesh(board, MeshKind::Box, {2.2f, 1, 0.15f}, {}, Color::FromRgb(0x1d2340));
    Label(board, "BestText", {0, 0, -0.15f}, 7, Color::FromRgb(0xffd23f)).text = "BEST";
    return sign.transform();
}

GameObject& BuildFinishField(const PlacedObject& o, const FinishFieldSettings& s, Transform& root) {
    auto& go = PlaceInactive(o, root);
    const float spacing = s.Spacing();
    for (int r = 0; r < s.rows; ++r) {
        auto& row = GameObject::Create("Row" + std::to_string(r + 1), &go.transform());
        row.transform().SetLocalPosition({0, 0, spacing * static_cast<float>(r)});
        const bool shifted = s.staggered && r % 2 == 1;
        const int count = shifted ? s.columns - 1 : s.columns;
        for (int c = 0; c < count; ++c) {
            // Centres the row on x = 0 whatever its count. With 5 columns of size 2 an even row
            // runs -4, -2, 0, 2, 4 and an odd one -3, -1, 1, 3, so dropping one hexagon is what
            // produces the half-hexagon shift. The division must stay in float, or 3 / 2 would
            // lose the half.
            const float x = (static_cast<float>(c) - static_cast<float>(count - 1) / 2) * s.hexagonSize;
            BuildHexagon(row.transform(), "Hexagon" + std::to_string(r + 1) + "_" + std::to_string(c + 1), x, s.RowHealth(r),
                         s.RowGreen(r), s);
        }
    }
    auto& manager = go.AddComponent<FinishManager>();
    // Half a full row plus a margin: 5 * 2 / 2 + 1.2 = 6.2, beyond the outermost hexagon's edge at
    // x = 5.
    manager.highScoreSign = &BuildHighScoreSign(go.transform(), static_cast<float>(s.columns) * s.hexagonSize / 2 + 1.2f);
    return go;
}

// --- The weapon-evolution object ---

struct WeaponEvolveSettings {
    float health = 30;
    Vector3 size{2.4f, 2.4f, 1.2f};
    float reachWidth = kTrackWidth;  // the runner passing its front anywhere in this width reaches it
    Vector3 screenMoveOffset{0, 0, 10};
};

// The pieces' target must lie in front of the camera.
constexpr engine::Range kInFront[] = {{}, {}, engine::Above(0)};

const std::vector<engine::FieldRule<WeaponEvolveSettings>>& WeaponEvolveFields() {
    using S = WeaponEvolveSettings;
    static const std::vector<engine::FieldRule<S>> rules = {
        {.name = "health",
         .member = &S::health,
         .purpose = "damage that completes it and starts the next weapon step",
         .range = engine::AtLeast(0)},
        {.name = "size", .member = &S::size, .purpose = "the crystal block's size", .range = engine::Above(0)},
        {.name = "reachWidth",
         .member = &S::reachWidth,
         .purpose = "width across the track in which the runner passing its front reaches it",
         .range = engine::Above(0)},
        {.name = "screenMoveOffset",
         .member = &S::screenMoveOffset,
         .purpose = "where its pieces fly to, from the camera (z: the depth in front of it)",
         .coordinates = kInFront},
    };
    return rules;
}

// A purple crystal block on the layer bullets aim at. The runner's contact is a
// separate volume across the track at its front, on a child that carries no
// damage receiver, so bullets pass through it.
GameObject& BuildWeaponEvolve(const PlacedObject& o, const WeaponEvolveSettings& s, Transform& root) {
    auto& go = PlaceInactive(o, root);
    SetLayerByName(go, "Target");
    auto& evolve = go.AddComponent<WeaponEvolveObject>();
    evolve.health = s.health;
    evolve.screenMoveOffset = s.screenMoveOffset;
    evolve.barHandle = InGameEvolveBarHandle;
    evolve.baseCollider = &StandingBox(go, s.size, false);
    Mesh(go, MeshKind::Box, s.size, {0, s.size.y / 2, 0}, Color::FromRgb(0x8e44ad));
    GroundShadow(go, 0.6f * std::fmax(s.size.x, s.size.z), 0.4f);
    auto& top = GameObject::Create("Crystal", &go.transform());
    top.transform().SetLocalPosition({0, s.size.y, 0});
    top.transform().SetLocalEulerAngles({0, 45, 0});
    // Half the smaller horizontal side, so the cube stays within the block's top even when turned
    // by 45 degrees: by default 0.6 wide and 0.85 along the diagonal, on a top 1.2 deep.
    const float crystal = 0.5f * std::fmin(s.size.x, s.size.z);
    Mesh(top, MeshKind::Box, {crystal, crystal, crystal}, {0, crystal / 2, 0}, Color::FromRgb(0xc39bd3));
    evolve.healthText = &Label(go, "HealthText", {0, s.size.y + crystal + 0.8f, 0}, 12, Color::White());

    auto& reach = GameObject::Create("Reach", &go.transform());
    // The front is toward negative z, at -0.6 for the default depth. The width comes from
    // reachWidth and not from the block, so a runner passing beside the crystal still makes
    // contact.
    reach.transform().SetLocalPosition({0, 0, -s.size.z / 2});
    StandingBox(reach, {s.reachWidth, 3, 0.5f}, true);
    auto& raiser = reach.AddComponent<framework::TriggerEnter>();
    raiser.tag = "Player";
    // The contact happens on the child, so it is forwarded by hand to the component on the parent.
    // The listener keeps a Ref and tests it on each call, and does nothing when the Ref yields no
    // component.
    engine::Ref<WeaponEvolveObject> target(&evolve);
    raiser.AddListener([target](engine::Collider& runner) {
        if (auto* t = target.Get()) t->OnTriggerEnter(runner);
    });
    return go;
}

// --- The weapon models of the evolution steps ---

// One stand-in per step, growing and changing colour from stone to sci-fi.
constexpr int kModelColours[] = {0x8d6e63, 0x9e9e9e, 0xc0a060, 0x7cb342, 0x43a047, 0xfdd835,
                                 0xfb8c00, 0xe53935, 0x8e24aa, 0x3949ab, 0x1e88e5, 0x00e5ff};
// Four shapes against twelve colours: the fifth step is a sphere again but in a new colour, and
// from the thirteenth both repeat.
constexpr MeshKind kModelMeshes[] = {MeshKind::Sphere, MeshKind::Box, MeshKind::Cylinder, MeshKind::Capsule};

}  // namespace

void RegisterFinishTrackKinds() {
    RegisterBuiltKind<FinishFieldSettings>("FinishField", BuildFinishField, FinishFieldFields(), CheckFinishField);
    // No extra check is passed, because each crystal setting is judged by its own range alone.
    RegisterBuiltKind<WeaponEvolveSettings>("WeaponEvolveObject", BuildWeaponEvolve, WeaponEvolveFields());
}

GameObject& BuildPlayerEvolutionHandler(Transform& parent, UpgradePart* evolveUpgrade) {
    // Created inactive and switched on as the last step, so the handler becomes active with its
    // upgrade part and full model list in place.
    auto& go = GameObject::Create("PlayerEvolutionHandler", &parent, false);
    auto& handler = go.AddComponent<PlayerEvolutionHandler>();
    handler.evolveUpgrade = evolveUpgrade;
    // Thresholds lie between steps, so there is one model more: 3 thresholds give 4 models, and an
    // empty list still gives one.
    const int steps = static_cast<int>(Tuning().WeaponEvolutionThresholds.size()) + 1;
    handler.models.reserve(steps);
    for (int k = 0; k < steps; ++k) {
        // Only the first model starts active. The list keeps step order, so a model's index is its
        // step counted from 0.
        auto& model = GameObject::Create("WeaponModel" + std::to_string(k + 1), &go.transform(), k == 0);
        const float size = 0.3f + 0.04f * static_cast<float>(k);
        Mesh(model, kModelMeshes[k % std::size(kModelMeshes)], {size, size, size * 2}, {0, size, 0},
             Color::FromRgb(kModelColours[k % std::size(kModelColours)]));
        handler.models.push_back(&model);
    }
    go.SetActive(true);
    return go;
}

}  // namespace stackshot
