/*
 * Plays the floating text of a TextIndicator against simulated time and checks the words, the
 * scale and the countdown. Each test calls Play, lets seconds pass, then reads the state, so the
 * waits are chosen to fall on either side of a moment when something changes. The text's x scale
 * stands for its visibility: 0 is hidden, 1 is full size.
 */
#include <gtest/gtest.h>

#include "engine/render/TextMesh.h"
#include "game/ui/TextIndicator.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace stackshot::test {
namespace {

struct TextIndicatorTest : test::ProgressionWorld {
    TextIndicator* indicator = nullptr;
    engine::TextMesh* text = nullptr;

    void SetUp() override {
        ProgressionWorld::SetUp();
        auto& go = engine::GameObject::Create("Indicator");
        text = &engine::GameObject::Create("Text", &go.transform()).AddComponent<engine::TextMesh>();
        // Hidden to begin with, so a scale above 0 can only come from a play.
        text->transform().SetLocalScale(engine::Vector3::Zero());
        indicator = &go.AddComponent<TextIndicator>();
        indicator->textMesh = text;
        indicator->show = true;
    }
    float Scale() const { return text->transform().localScale().x; }
};

TEST_F(TextIndicatorTest, ShowsTheSignedValueAndTheWord) {
    struct Case {
        float value;
        const char* word;
        const char* shown;
    } cases[] = {
        {3, "RANGE", "+3 RANGE"}, {2.5f, "RATE", "+2.5 RATE"}, {-5, "RANGE", "-5 RANGE"}, {0, "CAPACITY", "+0 CAPACITY"}};
    for (const Case& c : cases) {
        indicator->Play(c.value, c.word, 1);
        EXPECT_EQ(text->text, c.shown);
    }
    EXPECT_EQ(TextIndicator::Instance(), indicator);
}

// The plays come at 0, 0.3 and 0.6 s. Each must restart the countdown: one left running from the
// first play would be over by the last check in the loop, at 0.9 s.
TEST_F(TextIndicatorTest, ThreePlaysKeepTheTextUpUntilShowTimeAfterTheLast) {
    for (int i = 0; i < 3; ++i) {
        indicator->Play(1, "RATE", 1);
        Seconds(0.3f);
        EXPECT_TRUE(indicator->Countdown()) << "after play " << i + 1;
        EXPECT_GT(Scale(), 0.9f);
    }
    Seconds(0.15f);  // 0.45 s after the third
    EXPECT_TRUE(indicator->Countdown());
    Seconds(0.1f);
    EXPECT_FALSE(indicator->Countdown());
    Seconds(0.3f);  // the hide has run
    EXPECT_EQ(Scale(), 0);
}

TEST_F(TextIndicatorTest, PopOvershootsThenSettlesAtFullSize) {
    indicator->Play(1, "RANGE", 1);
    Seconds(0.25f);
    EXPECT_NEAR(Scale(), indicator->scaleMultiplier, 1e-4f);
    // Raised during the play, so that the countdown, which otherwise ends about 0.5 s after a
    // play, cannot start the hide before the check at 0.55 s.
    indicator->showTime = 10;
    Seconds(0.3f);
    EXPECT_NEAR(Scale(), 1, 1e-4f);
}

TEST_F(TextIndicatorTest, SwitchedOffItChangesNothing) {
    indicator->Play(1, "RATE", 1);
    Seconds(0.2f);
    indicator->show = false;
    indicator->Play(7, "RANGE", 1);
    EXPECT_EQ(text->text, "+1 RATE");
    EXPECT_TRUE(indicator->Countdown());
    EXPECT_NEAR(indicator->Timer(), 0.2f, 0.02f);  // the countdown goes on from the first play
}

}  // namespace
}  // namespace stackshot::test
