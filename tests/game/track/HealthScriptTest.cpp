/*
 * Checks a health component with a label, a front and a back fill, and listeners for damage and
 * death. Build makes a new target, sets its fields and runs one frame, so a test starts with a
 * started component; calling it again points the fixture at a newer target. Hit then sends damage
 * through TakeDamage, and the effects are read from the component, its label and fills, the
 * recorded calls and the haptic recorder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticBackend.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "game/feedback/HapticManager.h"
#include "game/track/HealthScript.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace stackshot::test {
namespace {

struct HealthScriptTest : test::ProgressionWorld {
    HealthScript* health = nullptr;
    engine::TextMesh* label = nullptr;
    engine::Image *front = nullptr, *back = nullptr;
    engine::RecordingHapticBackend* haptics = nullptr;
    std::vector<std::string> calls;

    // Started (first frame run) with `start` health, showing text and both fills.
    void Build(float start, int digitLimit = 3) {
        haptics = &rt->Service<engine::Haptics>().Use<engine::RecordingHapticBackend>();
        engine::GameObject::Create("Haptics").AddComponent<HapticManager>();
        auto& go = engine::GameObject::Create("Target");
        label = &engine::GameObject::Create("Label", &go.transform()).AddComponent<engine::TextMesh>();
        front = &engine::GameObject::Create("Front", &go.transform()).AddComponent<engine::Image>();
        back = &engine::GameObject::Create("Back", &go.transform()).AddComponent<engine::Image>();
        health = &go.AddComponent<HealthScript>();
        health->_health = start;
        health->digitLimit = digitLimit;
        health->_useText = true;
        health->textMesh = label;
        health->_useFill = true;
        health->_frontFill = front;
        health->_backFill = back;
        health->_fillSpeed = 6;
        // Writes each call down as text in one list shared with death, so a single comparison
        // covers the values and the order.
        health->OnDamaged.Add([this](float h, float d, float p) {
            calls.push_back("damaged " + std::to_string(h) + " " + std::to_string(d) + " " + std::to_string(p));
        });
        health->OnDead.Add([this] { calls.push_back("dead"); });
        Frames(1);
    }
    void Hit(float damage) { health->TakeDamage(damage, {}); }
    float Scale() const { return health->transform().localScale().x; }
};

// 5 - 8 stops at 0, while the listener still hears the full damage of 8. Damage is reported before
// death, and neither the later hit nor the direct Die adds a call or a second vibration.
TEST_F(HealthScriptTest, OverkillLeavesZeroReportsItThenDiesOnceAndIgnoresLaterHits) {
    Build(5);
    Hit(8);
    Hit(3);
    health->Die();
    EXPECT_EQ(calls,
              (std::vector<std::string>{
                  "damaged " + std::to_string(0.0f) + " " + std::to_string(8.0f) + " " + std::to_string(0.0f), "dead"}));
    EXPECT_TRUE(health->IsDead());
    EXPECT_EQ(health->Health(), 0);
    EXPECT_EQ(label->text, "0");
    EXPECT_EQ(front->fillAmount(), 0);
    EXPECT_EQ(haptics->records(), (std::vector<engine::HapticRecord>{{engine::HapticKind::LightImpact, false}}));
}

// The health itself is rounded, not just its text: 9.6667 becomes 9.667 with three digits, and the
// label shows 9.7. The two tie cases use 2.25 and 3.75, which a float holds exactly, so they
// really are halves.
TEST_F(HealthScriptTest, HealthIsRoundedToDigitLimitWithHalvesToEven) {
    struct Case {
        float start;
        int digits;
        float damage;
        float health;
        const char* shown;
    } cases[] = {
        {10, 3, 0.3333f, 9.667f, "9.7"},
        {5, 3, 2, 3, "3"},
        {2.5f, 1, 0.25f, 2.2f, "2.2"},  // 22.5 goes down to 22
        {4, 1, 0.25f, 3.8f, "3.8"},     // 37.5 goes up to 38
    };
    for (const Case& c : cases) {
        Build(c.start, c.digits);
        Hit(c.damage);
        EXPECT_FLOAT_EQ(health->Health(), c.health) << c.start << " - " << c.damage;
        EXPECT_EQ(label->text, c.shown);
        EXPECT_FLOAT_EQ(health->Percent(), c.health / c.start);
    }
}

// SetHealth makes 50 the new start but leaves the share at 5 / 10 = 0.5. The next hit works it out
// afresh: 45 / 50 = 0.9.
TEST_F(HealthScriptTest, SettingHealthKeepsTheBarWhereTheLastHitLeftIt) {
    Build(10);
    Hit(5);
    health->SetHealth(50);
    EXPECT_EQ(front->fillAmount(), 0.5f);
    EXPECT_EQ(health->Percent(), 0.5f);
    EXPECT_EQ(health->StartHealth(), 50);
    EXPECT_EQ(label->text, "50");
    Hit(5);
    EXPECT_FLOAT_EQ(front->fillAmount(), 0.9f);
}

TEST_F(HealthScriptTest, BackFillTrailsTheFrontAtFillSpeed) {
    Build(10);
    Hit(5);
    // The hit moves the front fill at once; the back fill waits for the next frame.
    EXPECT_EQ(back->fillAmount(), 1);
    Frames(1);
    // A frame closes speed times frame time of the gap, here 6 / 60 = 0.1, so the fill goes from 1
    // to 0.95. The steps shrink with the gap, hence the tolerance after three seconds.
    EXPECT_FLOAT_EQ(back->fillAmount(), 1 + (0.5f - 1) * (6.0f / 60.0f));
    Seconds(3);
    EXPECT_NEAR(back->fillAmount(), 0.5f, 1e-3f);
}

TEST_F(HealthScriptTest, PopFollowsTheCurveOnceAndAHitDuringItDoesNotRestartIt) {
    Build(100);
    health->_popupOnDamage = true;
    health->_popupCurve = KeyframeCurve({{0, 1}, {0.1f, 1.5f}, {0.2f, 1}});
    const float dt = 1.0f / 60.0f;
    Hit(1);
    EXPECT_TRUE(health->Animating());
    // The hit itself already advances the pop by one frame, to about 1.083 on the way up to 1.5.
    EXPECT_FLOAT_EQ(Scale(), 1 + 0.5f * dt / 0.1f);
    Frames(3);  // t = 4 frames
    Hit(1);
    // Four frames in, the scale is about 1.333; a restarted pop would be back at 1.083.
    EXPECT_FLOAT_EQ(Scale(), 1 + 0.5f * 4 * dt / 0.1f);
    Seconds(0.25f);
    EXPECT_FALSE(health->Animating());
    EXPECT_FLOAT_EQ(Scale(), 1);

    // Switched off mid-pop, it pops again on the next hit.
    Hit(1);
    health->gameObject().SetActive(false);
    health->gameObject().SetActive(true);
    // Switching off has to clear the running state, because a hit during a pop does not start a
    // new one.
    EXPECT_FALSE(health->Animating());
    Hit(1);
    EXPECT_TRUE(health->Animating());
}

}  // namespace
}  // namespace stackshot::test
