/*
 * Damages an object that levels up when its health is used up, and checks the level, the bar, the
 * two labels and the model shown. Build must come first in each test, since the pointers are null
 * until then. Damage arrives either directly through OnHit or with a bullet, and both count
 * towards the same level.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/TextMesh.h"
#include "engine/ui/Slider.h"
#include "game/progression/UpgradeObject.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace stackshot::test {
namespace {

struct UpgradeObjectTest : test::ProgressionWorld {
    UpgradeObject* target = nullptr;
    engine::Slider* bar = nullptr;
    engine::TextMesh *first = nullptr, *last = nullptr;
    std::vector<engine::GameObject*> models;

    // health 10, step 5, with `modelCount` models (the first shown).
    void Build(int modelCount) {
        // Created inactive and switched on only at the end of Build, so the component has its
        // health, bar, labels and models before it first becomes active.
        auto& go = engine::GameObject::Create("UpgradeObject", nullptr, false);
        bar = &engine::GameObject::Create("Bar", &go.transform()).AddComponent<engine::Slider>();
        first = &engine::GameObject::Create("First", &go.transform()).AddComponent<engine::TextMesh>();
        last = &engine::GameObject::Create("Last", &go.transform()).AddComponent<engine::TextMesh>();
        for (int i = 0; i < modelCount; ++i) models.push_back(&engine::GameObject::Create("Model", &go.transform(), i == 0));
        target = &go.AddComponent<UpgradeObject>();
        target->health = 10;
        target->healthIncreaseAmount = 5;
        target->slider = bar;
        target->firstLevelText = first;
        target->lastLevelText = last;
        target->models = models;
        go.SetActive(true);
    }
    // Index of the one active model, or -1 when none or several are active, so a model left on by
    // mistake fails the comparison too.
    int ShownModel() const {
        int shown = -1, count = 0;
        for (size_t i = 0; i < models.size(); ++i)
            if (models[i]->activeSelf()) shown = static_cast<int>(i), ++count;
        return count == 1 ? shown : -1;
    }
};

TEST_F(UpgradeObjectTest, ExcessDamageCarriesOverIntoTheNextLevelsLargerBar) {
    Build(3);
    // Level 1 takes 10 of the 12. The other 2 count towards level 2, which needs 10 + 5 = 15, so
    // the bar reads 2 of 15.
    target->OnHit(12);
    Seconds(0.2f);
    EXPECT_EQ(target->Level(), 2);
    EXPECT_FLOAT_EQ(target->CurrentHealth(), 2);
    EXPECT_FLOAT_EQ(target->health, 15);
    EXPECT_FLOAT_EQ(bar->maxValue(), 15);
    EXPECT_FLOAT_EQ(bar->value(), 2);
    EXPECT_EQ(first->text, "2");
    EXPECT_EQ(last->text, "3");
    EXPECT_EQ(ShownModel(), 1);
}

TEST_F(UpgradeObjectTest, EachLevelNeedsAnEverLargerStepAndThePastLastModelStays) {
    Build(2);
    // The step itself grows by 5 a level: +5, +10, +15.
    const float needed[] = {10, 15, 25, 40};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(target->health, needed[i]) << "level " << target->Level();
        // One point short must not raise the level; the last point, making the damage exactly
        // equal to the need, must.
        target->OnHit(needed[i] - 1);
        EXPECT_EQ(target->Level(), i + 1);
        target->OnHit(1);
        EXPECT_EQ(target->Level(), i + 2);
        // With two models, index 1 is shown from level 2 on and stays for levels 3 to 5, which
        // have no model of their own.
        EXPECT_EQ(ShownModel(), std::min(i + 1, 1));
    }
}

TEST_F(UpgradeObjectTest, BulletIsUsedUpAndReenablingClearsOnlyTheCollectedDamage) {
    Build(3);
    auto& bullet = engine::GameObject::Create("Bullet");
    target->OnBulletEntered(17, bullet);  // level 2 with 7 of 15
    EXPECT_FALSE(bullet.activeSelf());
    target->gameObject().SetActive(false);
    target->gameObject().SetActive(true);
    Seconds(0.2f);
    EXPECT_EQ(target->Level(), 2);
    // The 7 points collected are gone, while the level and its need of 15 are kept.
    EXPECT_EQ(target->CurrentHealth(), 0);
    EXPECT_FLOAT_EQ(target->health, 15);
    EXPECT_FLOAT_EQ(bar->maxValue(), 15);
    EXPECT_EQ(bar->value(), 0);
}

}  // namespace
}  // namespace stackshot::test
