#include <gtest/gtest.h>

#include "game/stickmen/TargetPredictor.h"
#include "tests/game/stickmen/BulletWorld.h"

namespace stackshot::test {
namespace {

using engine::GameObject;
using engine::Vector3;

struct PredictorTest : test::BulletWorld {
    void SetUp() override {
        BulletWorld::SetUp();
        config->TargetPrecitionLayers = engine::LayerMask::Of(10);
        config->DestinationHeight = 0.5f;
        config->DestinationOffset = {1, 7, -2};  // its height is never used
        predictor = &GameObject::Create("Predictor").AddComponent<TargetPredictor>();
        predictor->offset = {0, 1, 0};
    }

    // A box 1 deep whose origin is at z = 30 (its front face at 29.5).
    GameObject& Target(int layer) {
        auto& go = GameObject::Create("Target", nullptr, false);
        go.SetLayer(layer);
        go.transform().SetPosition({0, 0, 30});
        go.AddComponent<engine::BoxCollider>().SetSize({4, 4, 1});
        go.SetActive(true);
        Frames(1);  // queries see it from the next step
        return go;
    }

    TargetPredictor* predictor = nullptr;
};

TEST_F(PredictorTest, ShootersAimAtThePredictedTargetOnlyWhenTheirRangeReachesIt) {
    struct Case {
        bool targetCenter;
        int layer;
        float range;
        Vector3 aim;
    } cases[] = {
        {false, 10, 25, {0, 0, 25}},        // too short: the ground point at its range
        {false, 10, 35, {1, 0.5f, 27.5f}},  // the hit point, offset, at the aiming height
        {true, 10, 35, {1, 0.5f, 28}},      // the hit object's origin instead
        {false, 0, 35, {0, 0, 35}},         // not on a prediction layer: never a target
    };
    for (const Case& c : cases) {
        config->TargetCenter = c.targetCenter;
        GameObject& target = Target(c.layer);
        predictor->PredictAlong(40);
        const Vector3 aim = predictor->GetTargetPoint(c.range);
        EXPECT_NEAR(Vector3::Distance(aim, c.aim), 0, 1e-4f) << c.targetCenter << " layer " << c.layer << " range "
                                                             << c.range << ": " << aim.x << ", " << aim.y << ", " << aim.z;
        GameObject::DestroyImmediate(target);
        Frames(1);
    }
}

TEST_F(PredictorTest, AMissKeepsTheLastEstimateButAimsAtTheGround) {
    GameObject& target = Target(10);
    predictor->PredictAlong(28);  // the ray stops short of the target
    EXPECT_FALSE(predictor->IsHitting());
    predictor->PredictAlong(40);
    ASSERT_TRUE(predictor->IsHitting());
    const Vector3 estimate = predictor->EstimatedTarget();

    target.SetActive(false);
    predictor->PredictAlong(40);
    EXPECT_FALSE(predictor->IsHitting());
    EXPECT_EQ(predictor->EstimatedTarget(), estimate);
    EXPECT_EQ(predictor->GetTargetPoint(35), (Vector3{0, 0, 35}));
}

}  // namespace
}  // namespace stackshot::test
