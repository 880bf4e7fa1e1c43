/*
 * Follows money through the menu: a stored balance is spent on upgrade buttons, shown on the
 * counter and flown there as coins. Currency holds the one total that the buttons and the counter
 * read, but they refresh at different moments: the counter follows each change, while the overlays
 * wait for a purchase or an EarnedMoney event. The coin tests watch a fixed pool of 100 that lends
 * coins out and takes them back after each flight.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/core/EventManager.h"
#include "game/progression/Currency.h"
#include "game/ui/CurrencyMovementHandler.h"
#include "game/ui/CurrencyPopup.h"
#include "game/ui/UiSummary.h"
#include "game/ui/UpgradeButton.h"
#include "tests/game/ui/MenuUiFixture.h"

namespace stackshot::test {
namespace {

struct UpgradeButtonTest : test::MenuUiFixture {
    // The object's name is built from the save key, and the result is dereferenced at once, so the
    // menus must be booted before this is called.
    UpgradeButton& Button(const std::string& saveKey) {
        return *Find("UpgradeButton_" + saveKey)->GetComponent<UpgradeButton>();
    }
    // Whether each track's "too expensive" overlays show (all of them agree).
    std::map<std::string, bool> Covered() {
        std::map<std::string, bool> out;
        for (const char* key : {"Evolution", "Capacity", "FireRate", "Income"}) {
            auto& button = Button(key);
            EXPECT_EQ(button.disableImages.size(), 2u);
            // The first overlay gives the answer and the others are held against it, so a
            // half-updated button fails under its own key.
            bool first = button.disableImages.front()->activeSelf();
            for (auto* overlay : button.disableImages) EXPECT_EQ(overlay->activeSelf(), first) << key;
            out[key] = first;
        }
        return out;
    }
    std::string CounterText() { return Get<CurrencyPopup>().currencyText->text; }
};

using Cover = std::map<std::string, bool>;

// Prices at level 1: Evolution 50, Capacity 50, FireRate 30, Income 40.
TEST_F(UpgradeButtonTest, APurchaseRefreshesEveryButtonAndMoneyOnlyOnEarnedMoney) {
    // 60 covers the dearest first price, 50, so no button starts covered. It must be stored before
    // the boot that reads it.
    prefs.SetFloat("currency", 60);
    BootMenus();
    UntilLevelLoaded();
    Seconds(0.6f);  // the upgrade block has slid in
    auto& capacity = Button("Capacity");
    EXPECT_EQ(capacity.upgradeName->text, "CAPACITY");
    EXPECT_EQ(capacity.levelText->text, "Level 1");
    EXPECT_EQ(capacity.currencyText->text, "$50");
    EXPECT_EQ(Covered(), (Cover{{"Evolution", false}, {"Capacity", false}, {"FireRate", false}, {"Income", false}}));
    EXPECT_EQ(CounterText(), "60");

    Click("UpgradeButton_Capacity");
    // 60 - 50 leaves 10, which is below every price, including Capacity's new one of 100.
    EXPECT_EQ(Currency::Instance()->CurrentCurrency(), 10);
    EXPECT_EQ(prefs.GetInt("Capacitylevel"), 2);
    EXPECT_EQ(Raised(GameEventType::CapacityUpgradePurchased), 1);
    EXPECT_EQ(Raised(GameEventType::UpgradePurchased), 1);
    EXPECT_EQ(capacity.levelText->text, "Level 2");
    EXPECT_EQ(capacity.currencyText->text, "$100");
    EXPECT_EQ(CounterText(), "10");
    // The other buttons followed the purchase.
    EXPECT_EQ(Covered(), (Cover{{"Evolution", true}, {"Capacity", true}, {"FireRate", true}, {"Income", true}}));

    // Money from a gate shows on the counter, not on the buttons...
    Currency::Instance()->AddCurrency(30);
    // No event is raised here, only the total changes, from 10 to 40.
    Frames(1);
    EXPECT_EQ(CounterText(), "40");
    EXPECT_EQ(Covered()["FireRate"], true);
    // ...until a pickup says money was earned.
    EventManager::Instance()->RaiseEvent(GameEventType::EarnedMoney);
    // 40 pays for FireRate at 30 and exactly for Income at 40, so an equal balance counts as
    // enough; Evolution at 50 and Capacity at 100 stay covered. No frame runs in between, so the
    // buttons refresh inside the event call.
    EXPECT_EQ(Covered(), (Cover{{"Evolution", true}, {"Capacity", true}, {"FireRate", false}, {"Income", false}}));
    // The headless report reads the same screen.
    auto summary = UiSummary();
    EXPECT_EQ(summary["coinCounter"], "40");
    for (const auto& b : summary["upgradeButtons"])
        if (b["saveKey"] == "Capacity") {
            EXPECT_EQ(b["level"], "Level 2");
            EXPECT_EQ(b["price"], "$100");
            EXPECT_EQ(b["unaffordableOverlay"], true);
        }

    // Too expensive: a click changes nothing.
    Click("UpgradeButton_Evolution");
    EXPECT_EQ(Currency::Instance()->CurrentCurrency(), 40);
    // Still the one purchase from before, since the count runs over the whole test.
    EXPECT_EQ(Raised(GameEventType::UpgradePurchased), 1);
    EXPECT_EQ(prefs.GetInt("Evolutionlevel", 1), 1);
}

TEST_F(UpgradeButtonTest, ASecondQuickClickEndsTheFirstPressAtScaleOne) {
    // Enough for two FireRate levels, so neither click is refused.
    prefs.SetFloat("currency", 1000);
    BootMenus();
    UntilLevelLoaded();
    Seconds(0.6f);
    auto& button = Button("FireRate");
    button.OnClick();
    Frames(3);  // mid-punch
    ASSERT_NE(button.transform().localScale().x, 1.0f);
    button.OnClick();  // the first punch completes before the second starts
    // Read before a frame passes: the first punch has been brought to its end and the second has
    // not moved yet. If the second began from the scale in mid-punch, the button would settle at a
    // wrong size.
    EXPECT_EQ(button.transform().localScale().x, 1.0f);
    Seconds(0.3f);
    EXPECT_EQ(button.transform().localScale().x, 1.0f);
    // Both clicks bought a level, from 1 to 3; cutting the animation short loses no purchase.
    EXPECT_EQ(prefs.GetInt("FireRatelevel"), 3);
}

TEST_F(UpgradeButtonTest, TheCounterWritesTheTotalAsItIsAndLeavesAtGameEnd) {
    BootMenus();
    Frames(1);
    EXPECT_EQ(CounterText(), "0");  // first launch
    struct Case {
        float total;
        const char* shown;
    };
    // The totals cover a fraction, a negative, seven digits without grouping or exponent, and 0.1,
    // which a float cannot hold exactly and must still print short.
    for (Case c : {Case{8.5f, "8.5"}, Case{-3, "-3"}, Case{1234567, "1234567"}, Case{0.1f, "0.1"}}) {
        Currency::Instance()->SetCurrency(c.total);
        Frames(1);
        EXPECT_EQ(CounterText(), c.shown) << c.total;
    }
    EventManager::Instance()->RaiseEvent(GameEventType::GameEnd);
    EXPECT_FALSE(Get<CurrencyPopup>().gameObject().activeSelf());
}

TEST_F(UpgradeButtonTest, FlyingCoinsNeverOutnumberThePoolAndComeBack) {
    BootMenus();
    Frames(2);
    auto* coins = CurrencyMovementHandler::Instance();
    ASSERT_NE(coins, nullptr);
    ASSERT_EQ(coins->IdleCoins(), 100);
    // Asks for more than the pool holds: 100 fly and the other 50 are dropped, with no new coins
    // made.
    coins->AddCoins({360, 640, 0}, 150);
    EXPECT_EQ(coins->IdleCoins(), 0);
    int flying = 0;
    for (auto* child : coins->transform().children()) flying += child->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(flying, 100);
    Seconds(0.7f);  // every flight lasts 0.65 s
    EXPECT_EQ(coins->IdleCoins(), 100);
    coins->AddCoins({360, 640, 0}, 3);
    // Returned coins can be lent again: 100 - 3 = 97.
    EXPECT_EQ(coins->IdleCoins(), 97);
}

// Coins are laid out from where they are drawn: one put at a screen point shows
// there, the flights end on the counter's icon, and money picked up sends a
// few coins that chime as the first one lands.
TEST_F(UpgradeButtonTest, MoneyPickedUpFliesToTheCounterIconAndChimesOnLanding) {
    auto& sound = rt->Service<engine::AudioDevice>().Use<engine::RecordingAudioBackend>();
    BootMenus();
    Frames(2);
    auto* coins = CurrencyMovementHandler::Instance();
    ASSERT_NE(coins, nullptr);
    engine::GameObject* coin = nullptr;
    // Any coin will do for measuring; the loop ends on the last child.
    for (auto* child : coins->transform().children()) coin = &child->gameObject();
    ASSERT_NE(coin, nullptr);
    const engine::Vector2 spot{123, 456};
    coin->transform().SetPosition(coins->CoinPositionAt(spot));
    const engine::Vector2 drawn = coin->GetComponent<engine::UIRect>()->ScreenRect().Center();
    EXPECT_NEAR(drawn.x, spot.x, 0.5f);
    EXPECT_NEAR(drawn.y, spot.y, 0.5f);
    // The same coin is now put where the flights end, and its drawn centre is compared with the
    // icon's.
    coin->transform().SetPosition(coins->TargetPosition());
    const engine::Rect icon = Find("CoinIcon")->GetComponent<engine::UIRect>()->ScreenRect();
    const engine::Vector2 landed = coin->GetComponent<engine::UIRect>()->ScreenRect().Center();
    EXPECT_NEAR(landed.x, icon.Center().x, 0.5f);
    EXPECT_NEAR(landed.y, icon.Center().y, 0.5f);

    // Drops whatever was played so far, so that the list below holds only this pickup's sounds.
    sound.Clear();
    EventManager::Instance()->RaiseEvent(GameEventType::EarnedMoney);
    // One pickup sends four coins, 100 - 96.
    EXPECT_EQ(coins->IdleCoins(), 96);
    Seconds(0.3f);
    EXPECT_TRUE(sound.Clips().empty()) << "chimed before a coin landed";
    // 0.75 s in all, past the 0.65 s flight, so the whole group is home again.
    Seconds(0.45f);
    EXPECT_EQ(coins->IdleCoins(), 100);
    // Exactly one clip, although four coins landed.
    EXPECT_EQ(sound.Clips(), std::vector<std::string>{"sfx_money"});
}

}  // namespace
}  // namespace stackshot::test
