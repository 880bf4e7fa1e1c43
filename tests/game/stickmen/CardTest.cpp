// Stickman cards: ages raised by damage, flipping faces, the max age,
// collection into the tower, and the layout kind's settings.
#include "tests/game/stickmen/StickmanWorld.h"

#include "engine/assets/AssetError.h"
#include "engine/render/TextMesh.h"
#include "game/core/StickmanData.h"
#include "game/levels/LevelLayout.h"
#include "game/stickmen/StickmanCard.h"
#include "game/combat/CumulativeDamage.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/RefusedLoad.h"

namespace stackshot::test {
namespace {

struct Card : StickmanWorld {
    StickmanCard* card = nullptr;

    // A card read and built through the layout kind, woken on the next frame.
    void PlaceCard(int age, const char* type) {
        RegisterStickmanTrackKinds();
        stackshot::test::LayoutFiles layouts;
        const std::string object = R"({"kind": "StickmanCard", "position": [0, 0, 20], "cardAge": )" + std::to_string(age) +
                                   R"(, "cardType": ")" + type + "\"}";
        const PlacedObject o = layouts.Load("CardLevel", object).objects.at(0);
        auto& root = engine::GameObject::Create("Level");
        o.type->build(o, root.transform());
        card = root.GetComponentInChildren<StickmanCard>();
        ASSERT_NE(card, nullptr);
        Frames(1);
    }
    void Reach() {
        auto* meter = card->cumulativeDamage;
        meter->TakeDamage(meter->Thresholds[meter->CurrentIndex()], {});
    }
    int Age(const Stickman* s) const { return s->Data()->Age; }
};

// The hidden face is always one age ahead, so a flip can show the new age at once. The face turned
// away changes only after the flip: ages run 2 and 3, then 4 and 3.
TEST_F(Card, EachThresholdFlipsToTheFaceThatAlreadyWearsTheNextAge) {
    Load();
    PlaceCard(2, "Add");
    EXPECT_EQ(card->CurrentStickman(), card->frontStickman);
    EXPECT_EQ(Age(card->frontStickman), 2);
    EXPECT_EQ(Age(card->backStickman), 3);
    EXPECT_EQ(card->currentLevelText->text, "2");
    EXPECT_EQ(card->nextLevelText->text, "3");
    // Every age step costs the Evolution of the ages in order, from the first.
    ASSERT_EQ(card->cumulativeDamage->Thresholds.size(), config->StickmanDatas.size());
    EXPECT_FLOAT_EQ(card->cumulativeDamage->Thresholds[0], static_cast<float>(config->StickmanDatas[0]->Evolution));

    // The texts and the current face change with the hit itself, without waiting for a frame.
    Reach();
    EXPECT_EQ(card->currentLevelText->text, "3");
    EXPECT_EQ(card->nextLevelText->text, "4");
    EXPECT_EQ(card->CurrentStickman(), card->backStickman);
    Seconds(0.4f);  // the flip ends: the face turned away dresses for the next step
    EXPECT_EQ(Age(card->backStickman), 3);
    EXPECT_EQ(Age(card->frontStickman), 4);

    Reach();
    EXPECT_EQ(card->CurrentStickman(), card->frontStickman);
    // The front face returns with the age it put on while hidden, 4.
    EXPECT_EQ(Age(card->frontStickman), 4);
}

TEST_F(Card, AtTheLastAgeTheCardShowsMaxAndIgnoresFurtherThresholds) {
    Load();
    const int last = static_cast<int>(config->StickmanDatas.size());
    // One step below the last age, so a single OnReach gets to the maximum. OnReach is called
    // directly, which leaves the damage meter out of this test.
    PlaceCard(last - 1, "Add");
    EXPECT_FALSE(card->Max());
    card->OnReach();
    EXPECT_TRUE(card->Max());
    EXPECT_TRUE(card->maxCanvas->activeSelf());
    EXPECT_FALSE(card->defaultCanvas->activeSelf());
    // A further threshold must not push the age past the last entry of StickmanDatas.
    card->OnReach();
    EXPECT_EQ(card->CardAge(), last);
}

TEST_F(Card, CollectingHandsTheShownStickmanOverOnce) {
    struct Case {
        int max;  // GameConfig.MaxStickmanCount; the tower holds two
        StickmanCard::CardType type;
        size_t count;
        bool joins;
    };
    // The tower starts with two: with room for 12 the new one makes three; with a limit of 2, Add
    // leaves two and Replace gives 2 - 1 + 1 = 2.
    const Case cases[] = {
        {12, StickmanCard::CardType::Add, 3, true},
        {2, StickmanCard::CardType::Add, 2, false},     // full: it walks off
        {2, StickmanCard::CardType::Replace, 2, true},  // the weakest leaves first
    };
    for (const Case& c : cases) {
        // Combines type and limit into one number, so a failure tells which case it came from.
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.max);
        // The limit and the seeded levels are set before Load, so the tower is built with them.
        config->MaxStickmanCount = c.max;
        SeedLevels(2);
        Load();
        PlaceCard(4, c.type == StickmanCard::CardType::Add ? "Add" : "Replace");
        Reach();  // age 5, the back face is handed over
        // Taken before Collect, because the card is switched off afterwards and the stickman has
        // to be followed on its own.
        Stickman* offered = card->CurrentStickman();
        card->Collect({});
        card->Collect({});  // a second contact changes nothing
        EXPECT_FALSE(card->gameObject().activeSelf());
        Seconds(0.3f);  // leaves the card and scales to the tower
        EXPECT_EQ(manager->Stickmen().size(), c.count);
        EXPECT_EQ(manager->IndexOf(*offered) >= 0, c.joins);
        // A stickman that finds no place counts as dead, even though it was never hit.
        EXPECT_EQ(offered->IsDead(), !c.joins);
        EXPECT_EQ(Age(offered), 5);
        if (c.joins) {
            // Joining the list comes first and settling into place later, so the position is
            // checked only after another second.
            Seconds(1);
            EXPECT_TRUE(offered->Located());
            EXPECT_EQ(manager->TopStickman(), offered);
        }
    }
}

TEST_F(Card, BadSettingsFailAtLoadNamingTheObjectAndTheField) {
    RegisterStickmanTrackKinds();
    stackshot::test::LayoutFiles layouts;
    struct Case {
        const char* object;
        const char* field;
    } cases[] = {
        {R"({"kind": "StickmanCard", "name": "C", "cardType": "Swap"})", "objects[0].cardType"},
        {R"({"kind": "StickmanCard", "name": "C", "cardAge": 13})", "objects[0].cardAge"},
        {R"({"kind": "StickmanCard", "name": "C", "cardAge": 0})", "objects[0].cardAge"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        test::ExpectRefused([&] { layouts.Load("Broken", c.object); }, {c.field});
    }
}

}  // namespace
}  // namespace stackshot::test
