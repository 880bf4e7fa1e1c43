/*
 * Checks how the currency scales, stores and announces its total, using real channels and an
 * in-memory preference store. The fixture records channel raises as text in one list, so the order
 * across different channels can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/channels/EventChannel.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace stackshot::test {
namespace {

struct CurrencyTest : test::ProgressionWorld {
    std::vector<std::string> heard;  // channel raises, in order

    // Call it after setting the starting amount, or that change is recorded too. It needs the
    // database from Load.
    void Listen() {
        db->Find<engine::FloatEventChannel>("changedBy")->AddListener([this](float v) {
            heard.push_back("by " + std::to_string(v));
        });
        db->Find<engine::FloatEventChannel>("changed")->AddListener(
            [this](float v) { heard.push_back("total " + std::to_string(v)); });
        db->Find<engine::VoidEventChannel>("reset")->AddListener([this] { heard.push_back("reset"); });
    }
};

TEST_F(CurrencyTest, FirstLaunchHoldsNothingAndALaterLaunchReadsTheStoredTotal) {
    Load();
    EXPECT_EQ(currency->CurrentCurrency(), 0);
    currency->AddCurrency(12.5f);
    Load();  // a fresh database over the same store: the next launch
    EXPECT_EQ(currency->CurrentCurrency(), 12.5f);
}

TEST_F(CurrencyTest, AmountsAreScaledByTheMultiplierAndEveryTotalIsStored) {
    // The change is amount times multiplier: 10 + 2 * -1.5 = 7, and 2 + 0.5 * 5 = 4.5.
    struct Case {
        float start, multiplier, amount, total;
    } cases[] = {
        {10, 1, -1.5f, 8.5f},  // buying an upgrade priced 1.5
        {10, 2, -1.5f, 7},     // a purchase removes twice its price
        {0, 1, -3, -3},        // no lower bound
        {2, 0.5f, 5, 4.5f},
    };
    Load();
    for (const Case& c : cases) {
        // Back to 1 first, so the previous row's multiplier can't affect the start value.
        currency->SetMultiplier(1);
        currency->SetCurrency(c.start);
        currency->SetMultiplier(c.multiplier);
        currency->AddCurrency(c.amount);
        EXPECT_FLOAT_EQ(currency->CurrentCurrency(), c.total) << c.start << " x" << c.multiplier << " + " << c.amount;
        EXPECT_FLOAT_EQ(prefs.GetFloat("currency"), c.total);
    }
}

TEST_F(CurrencyTest, ChannelsHearTheChangeBeforeTheNewTotal) {
    Load();
    currency->SetCurrency(10);
    Listen();
    currency->SetMultiplier(2);
    currency->AddCurrency(-1.5f);
    currency->ResetCurrency();
    currency->SetMaxCurrency();
    currency->RaiseCurrencyEvent();
    // The purchase gives -1.5 * 2 = -3, then 10 - 3 = 7. Reset and maximum raise no "by" entry,
    // and the last call repeats the total without changing it.
    EXPECT_EQ(heard, (std::vector<std::string>{"by " + std::to_string(-3.0f), "total " + std::to_string(7.0f),
                                               "total " + std::to_string(0.0f), "reset", "total " + std::to_string(99999.0f),
                                               "total " + std::to_string(99999.0f)}));
    EXPECT_EQ(currency->CurrentCurrency(), 99999);
    EXPECT_EQ(prefs.GetFloat("currency"), 99999);
}

}  // namespace
}  // namespace stackshot::test
