/*
 * Loads two upgrade tracks from JSON and checks their prices, values, purchases and stored levels.
 * A track's level lives in the preferences under its save key followed by "level", and both price
 * and value are worked out from it. Tests therefore set a level by writing the preference and see
 * a purchase by reading it back.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetError.h"
#include "engine/channels/EventChannel.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace stackshot::test {
namespace {
struct UpgradePartTest : test::ProgressionWorld {
    void LoadTracks() {
        // Rate gains 0.05 and costs 1.5 per level; Income costs 10 per level. The expected numbers
        // below all follow from these.
        Load({{"a.json", TrackJson("Rate", "FireRateUpgradePurchased", "FireRate", 0, 0.05f, 1.5f)},
              {"b.json", TrackJson("Income", "IncomeUpgradePurchased", "Income", 1, 2, 10)}});
    }
};

TEST_F(UpgradePartTest, PriceAndValueGrowLinearlyWithTheStoredLevel) {
    LoadTracks();
    struct Case {
        int stored;  // 0: nothing stored (a fresh install)
        int level;
        float value, price;
    } cases[] = {{0, 1, 0.05f, 1.5f}, {2, 2, 0.1f, 3}, {7, 7, 0.35f, 10.5f}};
    UpgradePart& rate = Track("Rate");
    // The same part is read again after the preference changes under it, so a level remembered
    // from an earlier read would fail. The case with nothing stored has to stay first, because the
    // preferences are not cleared in between.
    for (const Case& c : cases) {
        if (c.stored) prefs.SetInt("FireRatelevel", c.stored);
        EXPECT_EQ(rate.CurrentLevel(), c.level);
        EXPECT_FLOAT_EQ(rate.Value(), c.value) << c.level;
        EXPECT_FLOAT_EQ(rate.CurrentPrice(), c.price) << c.level;
    }
}

TEST_F(UpgradePartTest, PurchaseSpendsThePriceStoresTheLevelAndRaisesTheTrackEvent) {
    LoadTracks();
    currency->SetCurrency(10);
    float spent = 0;
    // Added after the money is set, so the sum holds only what the purchase changes.
    db->Find<engine::FloatEventChannel>("changedBy")->AddListener([&](float v) { spent += v; });
    UpgradePart& rate = Track("Rate");
    ASSERT_TRUE(rate.IsAvailable());
    rate.Upgrade();
    // The price of level 1, the level held before the purchase; level 2's price would be 3.
    EXPECT_EQ(spent, -1.5f);
    EXPECT_FLOAT_EQ(currency->CurrentCurrency(), 8.5f);
    EXPECT_EQ(prefs.GetInt("FireRatelevel"), 2);
    EXPECT_EQ(rate.CurrentLevel(), 2);
    EXPECT_FLOAT_EQ(rate.Value(), 0.1f);
    EXPECT_FLOAT_EQ(rate.CurrentPrice(), 3);
    EXPECT_EQ(Raised(GameEventType::FireRateUpgradePurchased), 1);
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(UpgradePartTest, ExactlyThePriceIsEnough) {
    LoadTracks();
    UpgradePart& income = Track("Income");  // price 10 at level 1
    currency->SetCurrency(10);
    EXPECT_TRUE(income.IsAvailable());
    currency->SetCurrency(9.99f);
    EXPECT_FALSE(income.IsAvailable());
}

TEST_F(UpgradePartTest, TracksWithDifferentSaveKeysKeepTheirOwnLevels) {
    LoadTracks();
    currency->SetCurrency(1000);
    Track("Rate").Upgrade();
    Track("Rate").Upgrade();
    EXPECT_EQ(Track("Rate").CurrentLevel(), 3);
    EXPECT_EQ(Track("Income").CurrentLevel(), 1);
    // Reading the level of a track never bought must not write the default into the preferences.
    EXPECT_FALSE(prefs.HasKey("Incomelevel"));
}

TEST_F(UpgradePartTest, PurchaseRightAfterLoadChargesTheStoredLevelsPrice) {
    prefs.SetInt("Incomelevel", 4);
    LoadTracks();
    currency->SetCurrency(100);
    Track("Income").Upgrade();  // nothing read it since the load
    // Level 4 costs 4 x 10 = 40. Charging as if at level 1 would leave 90.
    EXPECT_FLOAT_EQ(currency->CurrentCurrency(), 60);
    EXPECT_EQ(prefs.GetInt("Incomelevel"), 5);
}

TEST_F(UpgradePartTest, ContentNamingAnEventThatIsNoPurchaseFailsToLoad) {
    try {
        Load({{"bad.json", TrackJson("Bad", "GameWon", "Bad", 0, 1, 1)}});
        FAIL() << "loaded";
    } catch (const engine::AssetError& e) {
        // The message has to name the offending field, so that whoever edits the content can find
        // it.
        EXPECT_NE(std::string(e.what()).find("eventType"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace stackshot::test
