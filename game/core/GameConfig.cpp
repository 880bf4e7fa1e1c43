/*
 * Holds the rules for the stickman ages and the main tuning values, and loads both from JSON by
 * them. Each rule table ties a JSON field to a member with its range and purpose; the loaders hand
 * the table to engine::ReadFields, and FieldListsMarkdown turns the same table into the designers'
 * guide. What a table row cannot express, such as references to other assets, layer names and
 * rules between two fields, is handled in LoadGameConfig after the table has been read. A changed
 * range or purpose therefore changes both the loading and the guide.
 */
#include "game/core/GameConfig.h"

#include "engine/assets/FieldRules.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/MathJson.h"
#include "engine/renderdata/Material.h"

namespace stackshot {

using engine::Above;
using engine::AtLeast;
using engine::Between;
using engine::Order;

namespace {
// Beyond this a speed or a distance in track units means a mistake, not a tuning.
constexpr double kFar = 1000;
}  // namespace

// Rules for one age. The two icons are not marked as required, while the three numbers are, so an
// age has to state its own evolution cost, damage and stage. Evolution starts at 1 because it is
// an amount of damage to be dealt, whereas Damage may go down to 0.
const std::vector<engine::FieldRule<StickmanData>>& StickmanDataFields() {
    using D = StickmanData;
    // Built on the first call and kept for the rest of the program, so callers may hold on to the
    // reference. In each row the designators must follow the order in which FieldRule declares its
    // members, or the code does not compile; a new row can copy the order used here: name, member,
    // required, purpose, range, order, minCount.
    static const std::vector<engine::FieldRule<D>> rules = {
        {.name = "Icon", .member = &D::Icon, .purpose = "sprite of the age in the menu"},
        {.name = "GreyIcon", .member = &D::GreyIcon, .purpose = "sprite of an age not reached yet"},
        {.name = "Evolution",
         .member = &D::Evolution,
         .required = true,
         .purpose = "damage a stickman card takes to step up to the next age",
         .range = Between(1, 1'000'000)},
        {.name = "Damage",
         .member = &D::Damage,
         .required = true,
         .purpose = "damage of each bullet of this age",
         .range = Between(0, 1'000'000)},
        {.name = "Age",
         .member = &D::Age,
         .required = true,
         .purpose = "the age's stage, 1 for the first",
         .range = Between(1, 1000)},
    };
    return rules;
}

// The table covers all that is read for an age, so a new plain field needs only a member and a
// row, with no change here.
void LoadStickmanData(StickmanData& d, engine::JsonReader& r) { engine::ReadFields(r, d, StickmanDataFields()); }

// Rules for the plain values of the game's tuning. The names are the keys of the content file, so
// a spelling can change here only together with the content. Some rows are marked as not read by
// the game; they still describe keys that the file may hold, and CollectDelay is even required, so
// dropping such a row also changes what a file must contain.
const std::vector<engine::FieldRule<GameConfig>>& GameConfigFields() {
    using C = GameConfig;
    // Lower limits above zero matter most when tuning these ranges. MaxStickmanCount starts at 2
    // because the tower's fullness divides by one less: 2 gives a divisor of 1, while 1 would give
    // 0. FireRate is a time between shots, so its low end of 0.01 seconds means 100 shots a
    // second. Values in seconds end at 60, and ranges that reach below zero belong to signed
    // values such as offsets, tilt and spin. SideLimits has to rise, which puts the left edge
    // before the right one.
    static const std::vector<engine::FieldRule<C>> rules = {
        // Player
        {.name = "HorizontalSpeed",
         .member = &C::HorizontalSpeed,
         .purpose = "not read by the game",
         .range = Between(0, kFar)},
        {.name = "ClampedXValue",
         .member = &C::ClampedXValue,
         .purpose = "farthest the runner goes sideways from the middle",
         .range = Between(0, kFar)},
        {.name = "ClampedTiltAngle",
         .member = &C::ClampedTiltAngle,
         .purpose = "largest finger slide in a frame that still adds tilt",
         .range = Between(0, kFar)},
        {.name = "TiltDuration",
         .member = &C::TiltDuration,
         .purpose = "seconds the tower takes to tilt",
         .range = Between(0, 60)},
        {.name = "TiltMultiplier",
         .member = &C::TiltMultiplier,
         .purpose = "tilt per unit of that slide",
         .range = Between(-kFar, kFar)},
        {.name = "SlideSensivity",
         .member = &C::SlideSensivity,
         .purpose = "not read by the game",
         .range = Between(0, kFar)},
        {.name = "HorizontalTranslateSpeed",
         .member = &C::HorizontalTranslateSpeed,
         .purpose = "how fast sideways movement settles (times the dampening)",
         .range = Between(0, kFar)},
        {.name = "HorizontalMovementDampening",
         .member = &C::HorizontalMovementDampening,
         .purpose = "how fast sideways movement settles (times the speed above)",
         .range = Between(0, kFar)},
        // Movement
        {.name = "ForwardSpeed",
         .member = &C::ForwardSpeed,
         .purpose = "track units a second the runner moves forward; at 0 no level ends",
         .range = Between(0.1, kFar)},
        {.name = "FinishSpeed",
         .member = &C::FinishSpeed,
         .purpose = "forward speed past the finish line",
         .range = Between(0.1, kFar)},
        {.name = "Sensitivity",
         .member = &C::Sensitivity,
         .purpose = "sideways units per screen width of finger slide",
         .range = Between(0, kFar)},
        {.name = "SideLimits",
         .member = &C::SideLimits,
         .purpose = "left and right edges the runner keeps within",
         .range = Between(-kFar, kFar),
         .order = Order::Rising},
        // Tower
        {.name = "CapasityThresholds",
         .member = &C::CapasityThresholds,
         .required = true,
         .purpose = "capacity needed for each place in the tower",
         .range = Between(0, 1'000'000),
         .order = Order::Rising,
         .minCount = 2},
        {.name = "MaxStickmanCount",
         .member = &C::MaxStickmanCount,
         .required = true,
         .purpose = "most stickmen in the tower (its fullness divides by one less)",
         .range = Between(2, 100)},
        {.name = "CameraSpeed",
         .member = &C::CameraSpeed,
         .required = true,
         .purpose = "how fast the camera follows the tower's height",
         .range = Between(0, kFar)},
        {.name = "TargetCenter",
         .member = &C::TargetCenter,
         .required = true,
         .purpose = "aim at the centre of targets instead of their nearest point"},
        {.name = "FireRangeStep",
         .member = &C::FireRangeStep,
         .required = true,
         .purpose = "extra reach of each place up the tower",
         .range = Between(0, kFar)},
        // Stickmen
        {.name = "StickmanLocateDuration",
         .member = &C::StickmanLocateDuration,
         .required = true,
         .purpose = "seconds a stickman takes to take its place",
         .range = Between(0, 60)},
        {.name = "StickmanJumpDuration",
         .member = &C::StickmanJumpDuration,
         .required = true,
         .purpose = "seconds of a stickman's jump onto the tower",
         .range = Between(0, 60)},
        {.name = "StickmanJumpPower",
         .member = &C::StickmanJumpPower,
         .required = true,
         .purpose = "height of that jump",
         .range = Between(0, kFar)},
        {.name = "StickmanHeight",
         .member = &C::StickmanHeight,
         .purpose = "height of a body in the tower: the step between places",
         .range = Between(0.01, kFar)},
        // Stickman cards
        {.name = "CollectDelay",
         .member = &C::CollectDelay,
         .required = true,
         .purpose = "not read by the game",
         .range = Between(0, 60)},
        {.name = "DamageDischargeSpeed",
         .member = &C::DamageDischargeSpeed,
         .required = true,
         .purpose = "damage points a card's meter loses a second",
         .range = Between(0, 1'000'000)},
        // Amphorae
        {.name = "RewardsOnHit",
         .member = &C::RewardsOnHit,
         .required = true,
         .purpose = "capacity per point of damage to an amphora, by the stack's kind",
         .range = Between(0, kFar),
         .minCount = 1},
        {.name = "AmphoraPieceCollectDelay",
         .member = &C::AmphoraPieceCollectDelay,
         .purpose = "seconds before a broken amphora's piece hops to the band",
         .range = Between(0, 60)},
        // Band
        {.name = "BandForwardSpeed",
         .member = &C::BandForwardSpeed,
         .purpose = "speed of pieces on the band",
         .range = Between(0.1, kFar)},
        {.name = "BandObjectJumpSpeed",
         .member = &C::BandObjectJumpSpeed,
         .purpose = "seconds a piece's hop along the band takes",
         .range = Between(0, 60)},
        {.name = "BandAnimationSpeed",
         .member = &C::BandAnimationSpeed,
         .required = true,
         .purpose = "scrolling speed of the band's texture",
         .range = Between(0, kFar)},
        // Bullets
        {.name = "BulletSpeed",
         .member = &C::BulletSpeed,
         .purpose = "track units a second a bullet flies",
         .range = Between(0.1, kFar)},
        {.name = "BulletRotation",
         .member = &C::BulletRotation,
         .purpose = "spin of a bullet in flight",
         .range = Between(-1000, 1000)},
        {.name = "BulletScaleUpTime",
         .member = &C::BulletScaleUpTime,
         .purpose = "seconds a bullet takes to grow",
         .range = Between(0, 60)},
        {.name = "BulletJumpPower",
         .member = &C::BulletJumpPower,
         .required = true,
         .purpose = "height of a bullet's arc",
         .range = Between(0, kFar)},
        {.name = "BulletJumpPowerIncrease",
         .member = &C::BulletJumpPowerIncrease,
         .required = true,
         .purpose = "extra arc height per place up the tower",
         .range = Between(0, kFar)},
        {.name = "BulletDisappearDelay",
         .member = &C::BulletDisappearDelay,
         .required = true,
         .purpose = "seconds a bullet stays after it lands",
         .range = Between(0, 60)},
        {.name = "DestinationOffset",
         .member = &C::DestinationOffset,
         .required = true,
         .purpose = "offset of a bullet's aim from its target",
         .range = Between(-kFar, kFar)},
        {.name = "DestinationHeight",
         .member = &C::DestinationHeight,
         .required = true,
         .purpose = "height a bullet aims at",
         .range = Between(-kFar, kFar)},
        // Base values
        {.name = "Evolution",
         .member = &C::Evolution,
         .required = true,
         .purpose = "evolution the tower starts with before upgrades",
         .range = Between(0, 1'000'000)},
        {.name = "FireRate",
         .member = &C::FireRate,
         .required = true,
         .purpose = "seconds between two shots before upgrades",
         .range = Between(0.01, 60)},
        {.name = "FireRange",
         .member = &C::FireRange,
         .required = true,
         .purpose = "reach of the bottom stickman's shots",
         .range = Between(0.1, kFar)},
        // Obstacles
        {.name = "BounceDistance",
         .member = &C::BounceDistance,
         .purpose = "how far an obstacle knocks the runner back",
         .range = Between(0, kFar)},
        {.name = "BounceDuration",
         .member = &C::BounceDuration,
         .purpose = "seconds of that knock-back",
         .range = Between(0, 60)},
        {.name = "ObstaclePauseDuration",
         .member = &C::ObstaclePauseDuration,
         .purpose = "seconds the runner stands after a knock-back",
         .range = Between(0, 60)},
        // Gates
        {.name = "PlankBackForce",
         .member = &C::PlankBackForce,
         .purpose = "push of a plank on a gate",
         .range = Between(0, 1'000'000)},
        {.name = "BrickBackForce",
         .member = &C::BrickBackForce,
         .purpose = "push of a brick on a gate",
         .range = Between(0, 1'000'000)},
        // Finish
        {.name = "FinishMoneyValue",
         .member = &C::FinishMoneyValue,
         .purpose = "money of a pickup past the finish line",
         .range = Between(0, 1'000'000)},
        {.name = "EnemyMoneyValue",
         .member = &C::EnemyMoneyValue,
         .purpose = "not read by the game (an enemy drops an ordinary pickup)",
         .range = Between(0, 1'000'000)},
        // Weapon evolution
        {.name = "WeaponEvolutionThresholds",
         .member = &C::WeaponEvolutionThresholds,
         .required = true,
         .purpose = "evolution points of each weapon step",
         .range = Between(1, 100'000'000),
         .minCount = 1},
        {.name = "WeaponEvolveObjectPieceCount",
         .member = &C::WeaponEvolveObjectPieceCount,
         .purpose = "pieces an evolution target breaks into",
         .range = Between(1, 100)},
        {.name = "EvolvePieceSpeed",
         .member = &C::EvolvePieceSpeed,
         .purpose = "how fast those pieces fly to the tower",
         .range = Between(0.01, kFar)},
    };
    // The same table is handed out on each call, to the loader and to the guide alike, and it is
    // const, so neither can alter the rules for the other.
    return rules;
}

// Layer masks are written as lists of layer names.
static void ReadLayerMask(const engine::JsonReader& r, std::string_view key, engine::LayerMask& out) {
    std::vector<std::string> names;
    // Without the key the mask keeps the value it had before loading, which is not the same as an
    // empty list: that one goes on and clears the mask.
    if (!r.Optional(key, names)) return;
    // One bit for each layer number: layers 3 and 8 give 8 + 256 = 264. A name listed twice sets
    // the same bit again and changes nothing. The shift uses an unsigned 1 so that layer 31 fits
    // as well.
    uint32_t bits = 0;
    for (auto& n : names) {
        // Names are looked up in the engine's layer list, so the game's layers must be registered
        // before this asset is loaded.
        int layer = engine::Layers::NameToLayer(n);
        // The negative number of an unknown layer must not reach the shift below, where it would
        // be undefined behaviour. The message carries the name as written, so a typing mistake can
        // be found in the file.
        if (layer < 0) r.Invalid(key, "unknown layer \"" + n + "\"");
        else bits |= 1u << layer;
    }
    // Assigned in one go from the collected bits, so the list replaces the earlier mask instead of
    // adding to it.
    out = engine::LayerMask(bits);
}

// Works in three steps: the table's plain values, then the references and the layer mask, then the
// rules that need several values or the length of a list. The checks at the end read members
// filled by the first two steps, so a new check belongs below the reads it depends on.
void LoadGameConfig(GameConfig& c, engine::JsonReader& r) {
    // Has to come before the capacity check below, which compares two values read here.
    engine::ReadFields(r, c, GameConfigFields());
    // What names other assets, and rules between fields.
    r.OptionalReference("DeadMaterial", c.DeadMaterial);
    // The order of this list is the file's own; nothing here sorts it or compares it with the Age
    // of each entry.
    r.Reference("StickmanDatas", c.StickmanDatas);
    ReadLayerMask(r, "TargetPrecitionLayers", c.TargetPrecitionLayers);
    r.Reference("SpeedBandMaterials", c.SpeedBandMaterials);
    r.Reference("GreenGateMats", c.GreenGateMats);
    r.Reference("RedGateMats", c.RedGateMats);
    r.OptionalReference("HexagonGreenMat", c.HexagonGreenMat);
    r.OptionalReference("HexagonBlueMat", c.HexagonBlueMat);

    // The list is read as references, outside the table, so no minCount covers it and its length
    // is checked by hand.
    if (c.StickmanDatas.empty()) r.Invalid("StickmanDatas", "expected at least one age");
    // The table can ask only for a fixed count, 2, which fits the smallest allowed
    // MaxStickmanCount; the real need depends on the value in the file. With MaxStickmanCount at
    // 8, 6 thresholds are reported, while 8 or more pass, so spare entries at the end are
    // accepted. The size is cast to int to compare signed with signed.
    if (static_cast<int>(c.CapasityThresholds.size()) < c.MaxStickmanCount)
        r.Invalid("CapasityThresholds", "expected at least MaxStickmanCount (" + std::to_string(c.MaxStickmanCount) +
                                            ") entries, got " + std::to_string(c.CapasityThresholds.size()));
    // The count must be exact: one material is reported just as three are.
    if (c.SpeedBandMaterials.size() != 2) r.Invalid("SpeedBandMaterials", "expected 2 materials");
    // Only the lengths are compared, so two empty lists pass. The mismatch is reported on the red
    // list with the green one as the measure: 3 green and 2 red materials give a message on
    // RedGateMats that expects 3. Adding a green material therefore means adding a red one too.
    if (c.GreenGateMats.size() != c.RedGateMats.size())
        r.Invalid("RedGateMats",
                  "expected as many materials as GreenGateMats (" + std::to_string(c.GreenGateMats.size()) + ")");
}

}  // namespace stackshot
