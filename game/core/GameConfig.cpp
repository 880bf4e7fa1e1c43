/*
 * Fills the tuning assets from JSON key by key, then reports values that are out of range or lists
 * whose sizes do not fit. Checks that involve two fields wait until both have been read. Rules on
 * rising order and on matching material lists are left to CheckConfig, which runs after loading.
 * Code that must work with or without a loaded config reads it through GameConfigOrDefaults.
 */
#include "game/core/GameConfig.h"

#include "engine/assets/JsonReader.h"
#include "engine/math/MathJson.h"
#include "engine/render/Material.h"

namespace stackshot {

void LoadStickmanData(StickmanData& d, engine::JsonReader& r) {
    r.Optional("Icon", d.Icon);
    r.Optional("GreyIcon", d.GreyIcon);
    r.Required("Evolution", d.Evolution);
    r.Required("Damage", d.Damage);
    r.Required("Age", d.Age);
    // Ages count from 1 and evolutions from 0, so 0 is refused here but accepted by the next
    // check.
    if (d.Age < 1) r.Invalid("Age", "expected an age of 1 or more");
    if (d.Evolution < 0) r.Invalid("Evolution", "expected 0 or more");
}

// Layer masks are written as lists of layer names.
static void ReadLayerMask(const engine::JsonReader& r, std::string_view key, engine::LayerMask& out) {
    std::vector<std::string> names;
    // Without the key, the mask keeps the value it had. A list that is read but empty gives a mask
    // with no bits set.
    if (!r.Optional(key, names)) return;
    uint32_t bits = 0;
    for (auto& n : names) {
        int layer = engine::Layers::NameToLayer(n);
        // An unknown name comes back negative. Shifting by a negative count is undefined, so the
        // name is reported and adds no bit.
        if (layer < 0) r.Invalid(key, "unknown layer \"" + n + "\"");
        else bits |= 1u << layer;
    }
    // Each layer sets the bit of its number: "Gate" and "Target", layers 9 and 10, give 512 + 1024
    // = 1536.
    out = engine::LayerMask(bits);
}

// Each key is spelled like its field. A field added to GameConfig needs a line here as well, or it
// keeps its initial value whatever the content says.
void LoadGameConfig(GameConfig& c, engine::JsonReader& r) {
    r.Optional("HorizontalSpeed", c.HorizontalSpeed);
    r.Optional("ClampedXValue", c.ClampedXValue);
    r.Optional("ClampedTiltAngle", c.ClampedTiltAngle);
    r.Optional("TiltDuration", c.TiltDuration);
    r.Optional("TiltMultiplier", c.TiltMultiplier);
    r.Optional("SlideSensivity", c.SlideSensivity);
    r.Optional("HorizontalTranslateSpeed", c.HorizontalTranslateSpeed);
    r.Optional("HorizontalMovementDampening", c.HorizontalMovementDampening);

    r.Optional("ForwardSpeed", c.ForwardSpeed);
    r.Optional("FinishSpeed", c.FinishSpeed);
    r.Optional("Sensitivity", c.Sensitivity);
    r.Optional("SideLimits", c.SideLimits);

    // Its length is checked against MaxStickmanCount at the end of this function, when both are
    // known.
    r.Required("CapasityThresholds", c.CapasityThresholds);
    r.Required("MaxStickmanCount", c.MaxStickmanCount);
    r.Required("CameraSpeed", c.CameraSpeed);
    r.Required("TargetCenter", c.TargetCenter);
    r.Required("FireRangeStep", c.FireRangeStep);

    r.OptionalReference("DeadMaterial", c.DeadMaterial);
    r.Required("StickmanLocateDuration", c.StickmanLocateDuration);
    r.Required("StickmanJumpDuration", c.StickmanJumpDuration);
    r.Required("StickmanJumpPower", c.StickmanJumpPower);
    // The ages in these assets are compared by CheckConfig, once every file has been loaded.
    r.Reference("StickmanDatas", c.StickmanDatas);
    r.Optional("StickmanHeight", c.StickmanHeight);

    r.Required("CollectDelay", c.CollectDelay);
    r.Required("DamageDischargeSpeed", c.DamageDischargeSpeed);

    r.Required("RewardsOnHit", c.RewardsOnHit);
    r.Optional("AmphoraPieceCollectDelay", c.AmphoraPieceCollectDelay);

    r.Optional("BandForwardSpeed", c.BandForwardSpeed);
    r.Optional("BandObjectJumpSpeed", c.BandObjectJumpSpeed);
    r.Required("BandAnimationSpeed", c.BandAnimationSpeed);

    r.Optional("BulletSpeed", c.BulletSpeed);
    r.Optional("BulletRotation", c.BulletRotation);
    r.Optional("BulletScaleUpTime", c.BulletScaleUpTime);
    r.Required("BulletJumpPower", c.BulletJumpPower);
    r.Required("BulletJumpPowerIncrease", c.BulletJumpPowerIncrease);
    r.Required("BulletDisappearDelay", c.BulletDisappearDelay);
    r.Required("DestinationOffset", c.DestinationOffset);
    r.Required("DestinationHeight", c.DestinationHeight);
    // The layer names must be registered by now; RegisterAssetTypes sets them before the content
    // is loaded.
    ReadLayerMask(r, "TargetPrecitionLayers", c.TargetPrecitionLayers);

    r.Required("Evolution", c.Evolution);
    r.Required("FireRate", c.FireRate);
    r.Required("FireRange", c.FireRange);

    r.Optional("BounceDistance", c.BounceDistance);
    r.Optional("BounceDuration", c.BounceDuration);
    r.Optional("ObstaclePauseDuration", c.ObstaclePauseDuration);
    r.Reference("SpeedBandMaterials", c.SpeedBandMaterials);

    r.Reference("GreenGateMats", c.GreenGateMats);
    r.Reference("RedGateMats", c.RedGateMats);
    r.Optional("PlankBackForce", c.PlankBackForce);
    r.Optional("BrickBackForce", c.BrickBackForce);

    r.Optional("FinishMoneyValue", c.FinishMoneyValue);
    r.Optional("EnemyMoneyValue", c.EnemyMoneyValue);
    r.OptionalReference("HexagonGreenMat", c.HexagonGreenMat);
    r.OptionalReference("HexagonBlueMat", c.HexagonBlueMat);

    r.Required("WeaponEvolutionThresholds", c.WeaponEvolutionThresholds);
    r.Optional("WeaponEvolveObjectPieceCount", c.WeaponEvolveObjectPieceCount);
    r.Optional("EvolvePieceSpeed", c.EvolvePieceSpeed);

    // The tower's fullness divides by MaxStickmanCount - 1.
    if (c.MaxStickmanCount < 2) r.Invalid("MaxStickmanCount", "expected 2 or more");
    // The cast keeps the comparison signed, since a negative count would otherwise turn into a
    // huge unsigned number. Extra entries are allowed: with a count of 10, 9 thresholds are
    // refused and 12 pass.
    if (static_cast<int>(c.CapasityThresholds.size()) < c.MaxStickmanCount)
        r.Invalid("CapasityThresholds", "expected at least MaxStickmanCount (" + std::to_string(c.MaxStickmanCount) +
                                            ") entries, got " + std::to_string(c.CapasityThresholds.size()));
    // Exactly two: one material and three are both refused.
    if (c.SpeedBandMaterials.size() != 2) r.Invalid("SpeedBandMaterials", "expected 2 materials");
}

// Gives callers a reference in every case, so they need no null test.
const GameConfig& GameConfigOrDefaults() {
    // Static, so the reference stays valid after the return; it holds the initial values written
    // in the class.
    static const GameConfig defaults;
    // Asked again on each call, so a config that appears later takes over from the defaults. A
    // reference kept from an earlier call does not follow that change.
    const GameConfig* config = GameConfig::Instance();
    return config ? *config : defaults;
}

}  // namespace stackshot
