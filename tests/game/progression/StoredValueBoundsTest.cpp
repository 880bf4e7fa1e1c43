// Stored values the game could never have reached are taken within its bounds
// at load, each kind logged once, and nothing costs more for a bigger number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace stackshot::test {
namespace {

struct StoredValueBoundsTest : test::ProgressionWorld {};

TEST_F(StoredValueBoundsTest, LevelsAndMoneyOutOfReachAreTakenWithinTheGamesBounds) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float max = Currency::MaxCurrency;
    // Price 40 a level: 16777216 / 40 + 1 levels can ever be bought.
    const int top = 16777216 / 40 + 1;
    struct Case {
        const char* name;
        int storedLevel;  // 0: none stored
        float storedMoney;
        int level;
        float money;
        bool logged;
    } cases[] = {
        {"in reach", 7, 500, 7, 500, false},
        {"a level below 1", -4, 0, 1, 0, true},
        {"level 0", 0, 0, 1, 0, false},  // nothing stored counts as 1 without a word
        {"a level no money buys", 100000000, 0, top, 0, true},
        {"the largest float", 1, 3.4e38f, 1, max, true},
        {"a large debt", 1, -1e30f, 1, -max, true},
        {"infinite money", 1, inf, 1, 0, true},
        {"minus infinity", 1, -inf, 1, 0, true},
        {"not a number", 1, std::nanf(""), 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs.DeleteAll();
        if (c.storedLevel) prefs.SetInt("Incomelevel", c.storedLevel);
        prefs.SetFloat("currency", c.storedMoney);
        engine::LogCapture log;
        Load({{"income.json", test::TrackJson("Income", "IncomeUpgradePurchased", "Income", 0, 2.5f, 40)}});
        UpgradePart& income = Track("Income");
        EXPECT_EQ(income.CurrentLevel(), c.level);
        EXPECT_EQ(income.CurrentLevel(), c.level);
        EXPECT_GT(income.CurrentPrice(), 0);
        EXPECT_GE(income.Value(), 0);
        EXPECT_EQ(currency->CurrentCurrency(), c.money);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.logged ? 1 : 0) << "logged once, the reads repeated";
    }
}

TEST_F(StoredValueBoundsTest, MoneyStaysWithinBoundsAndATotalThatIsNotANumberIsRefused) {
    Load();
    engine::LogCapture log;
    currency->SetCurrency(Currency::MaxCurrency - 10);
    currency->AddCurrency(1e30f);
    EXPECT_EQ(currency->CurrentCurrency(), Currency::MaxCurrency);
    currency->AddCurrency(-50);  // a price off the top always makes the total smaller
    EXPECT_EQ(currency->CurrentCurrency(), Currency::MaxCurrency - 50);
    currency->SetCurrency(std::nanf(""));
    EXPECT_EQ(currency->CurrentCurrency(), Currency::MaxCurrency - 50);
    EXPECT_EQ(prefs.GetFloat("currency"), Currency::MaxCurrency - 50);
    currency->AddCurrency(std::numeric_limits<float>::infinity());
    EXPECT_EQ(currency->CurrentCurrency(), Currency::MaxCurrency);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);  // once out of bounds, once not a number
}

}  // namespace
}  // namespace stackshot::test
