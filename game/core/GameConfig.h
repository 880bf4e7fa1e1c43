#pragma once
// The global tuning values. Readers take them through Tuning() (Tuning.h);
// nothing writes them at run time. Defaults are the values a new asset has; content sets the rest.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Layers.h"
#include "game/core/SingletonScriptableObject.h"
#include "game/core/StickmanData.h"

namespace engine {
class Material;
class JsonReader;
template <class A>
struct FieldRule;
}  // namespace engine

namespace stackshot {

class GameConfig : public SingletonScriptableObject<GameConfig> {
public:
    // Player Settings
    float HorizontalSpeed = 2;
    float ClampedXValue = 5;
    float ClampedTiltAngle = 30;
    float TiltDuration = 0.25f;
    float TiltMultiplier = 1;
    float SlideSensivity = 2;
    float HorizontalTranslateSpeed = 2.5f;
    float HorizontalMovementDampening = 2.5f;

    // Movement Settings
    float ForwardSpeed = 10;
    float FinishSpeed = 12;
    float Sensitivity = 3;
    engine::Vector2 SideLimits{-6, 6};

    // Tower Settings
    std::vector<float> CapasityThresholds;
    int MaxStickmanCount = 0;
    float CameraSpeed = 0;
    bool TargetCenter = false;
    float FireRangeStep = 0;

    // Stickman Settings
    engine::Material* DeadMaterial = nullptr;
    float StickmanLocateDuration = 0;
    float StickmanJumpDuration = 0;
    float StickmanJumpPower = 0;
    std::vector<StickmanData*> StickmanDatas;
    float StickmanHeight = 5;

    // StickmanCard Settings
    float CollectDelay = 0;
    float DamageDischargeSpeed = 0;

    // Amphora Settings
    std::vector<float> RewardsOnHit;
    float AmphoraPieceCollectDelay = 0.1f;

    // Band Settings
    float BandForwardSpeed = 10;
    float BandObjectJumpSpeed = 3;
    float BandAnimationSpeed = 0;

    // Bullet Settings
    float BulletSpeed = 10;
    int BulletRotation = 1;
    float BulletScaleUpTime = 0.1f;
    float BulletJumpPower = 0;
    float BulletJumpPowerIncrease = 0;
    float BulletDisappearDelay = 0;
    engine::Vector3 DestinationOffset{};
    float DestinationHeight = 0;
    engine::LayerMask TargetPrecitionLayers{};

    // Base Settings
    float Evolution = 0;
    float FireRate = 0;
    float FireRange = 0;

    // Obstacle Settings
    float BounceDistance = 3;
    float BounceDuration = 0.5f;
    float ObstaclePauseDuration = 0.1f;
    std::vector<engine::Material*> SpeedBandMaterials;

    // Gate Settings
    std::vector<engine::Material*> GreenGateMats;
    std::vector<engine::Material*> RedGateMats;
    float PlankBackForce = 100;
    float BrickBackForce = 200;

    // Finish Settings
    int FinishMoneyValue = 50;
    int EnemyMoneyValue = 20;
    engine::Material* HexagonGreenMat = nullptr;
    engine::Material* HexagonBlueMat = nullptr;

    // Evolution Settings
    std::vector<int> WeaponEvolutionThresholds;
    int WeaponEvolveObjectPieceCount = 3;
    float EvolvePieceSpeed = 0.5f;
};

void LoadGameConfig(GameConfig& config, engine::JsonReader& reader);
// The rules of the plain fields, which the loaders read by (engine/assets/FieldRules.h).
const std::vector<engine::FieldRule<GameConfig>>& GameConfigFields();
const std::vector<engine::FieldRule<StickmanData>>& StickmanDataFields();

}  // namespace stackshot
