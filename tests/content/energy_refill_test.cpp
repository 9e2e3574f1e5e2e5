/*
 * Checks the menu's energy refill pop-up and the coin bundle pop-up against scripted device
 * services and a local back end. The fixture writes its own tiers into the static title and player
 * data, so a test sets its starting energy, balances and earlier refills before it opens a pop-up.
 * It then taps buttons or calls the screen directly, and reads texts and buttons by path. Gem
 * balances live twice, with the client and with the back end, and the purchase tests compare both.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "backend/local_backend.h"
#include "backend/title_information.h"
#include "content/info_pop_up.h"
#include "content/main_menu/buy_coin_info_pop_up.h"
#include "content/main_menu/energy_replenish_pop_up.h"
#include "content/reveals_fixture.h"
#include "engine/device/device.h"
#include "engine/device/scripted_services.h"
#include "engine/text/text.h"
#include "engine/time/clock.h"
#include "foundation/clock/date_time_tracker.h"
#include "foundation/localization/text_mapping.h"
#include "foundation/widgets/custom_button.h"
#include "items/item.h"
#include "profile/player_information.h"
#include "ui/popups/buy_coin_info_pop_up_screen.h"
#include "ui/popups/energy_replenish_pop_up_screen.h"

namespace rm {
namespace {

using Screen = EnergyReplenishPopUpScreen;
using Tier = ServerResponseModel::EnergyPurchase;

constexpr double showSeconds = 0.5;
// Wide enough that the day's refills cannot fill it from 10: three ads add 30 and two gem tiers
// add 60, which makes 100 of 200.
constexpr int roomyMax = 200;
constexpr int startingEnergy = 10;

// Builds a tier with a fixed reward, min and max being equal, and one kind of cost. Refill(30, 5)
// gives 30 energy for 5 HC; Refill(5, 0) has no currency price and asks for one ad instead.
Tier Refill(int energy, int gems) {
    Tier tier;
    tier.reward.guaranteed.energies.Add("EN", {.min = energy, .max = energy, .multiple = 1});
    tier.reward.maxRolls = 1;
    if (gems > 0) {
        tier.cost.virtualCurrencies.Add("HC", gems);
    } else {
        tier.cost.watchAd = 1;
    }
    return tier;
}

/// The refill pop-up over the menu's layers, for a player with 20 gems and 10 energy of a roomy maximum, and the
/// day's tiers: ads give 5, 10 and 15; gems buy 30 for 5, then 30 for 10, then a tier priced in coins only.
template <class Layers>
class EnergyRefillFixture : public Layers {
protected:
    EnergyRefillFixture() : services(Device::Install<ScriptedServices>()) {
        TextMapping::LoadGameMappings();
        ServerResponseModel::EnergyInfo info = *TitleInformation::energyInfo;
        info.max = roomyMax;
        info.replenishPopUpInfo.adPurchase = std::vector{Refill(5, 0), Refill(10, 0), Refill(15, 0)};
        // With gems at 0 the helper prices this tier as an ad, so the ad is taken back before the
        // coin price goes in; otherwise the tier would cost both.
        Tier coinsOnly = Refill(30, 0);
        coinsOnly.cost.watchAd = 0;
        coinsOnly.cost.virtualCurrencies.Add("SC", 50);
        info.replenishPopUpInfo.hcPurchase = std::vector{Refill(30, 5), Refill(30, 10), coinsOnly};
        // The title data and the player's info get the same edited copy, so their tiers and
        // maximum agree. The current energy is set last, so it starts at 10 whatever SetEnergyInfo
        // leaves there.
        TitleInformation::energyInfo = info;
        PlayerInformation::energyInfo->SetEnergyInfo(info);
        PlayerInformation::energyInfo->current = startingEnergy;
    }
    ~EnergyRefillFixture() override { Device::Restore<DeviceServices>(); }

    // Whatever the first display depends on must be set before this call. The bases' members need
    // this-> here, because Layers is a template parameter and plain names would not be looked up
    // in it.
    Screen& Open() {
        const Template* popUp = &this->templates.emplace_back(
            "refill", [this](Builder root) { BuildEnergyReplenishPopUp(root, this->popUps, this->toasts); });
        this->popUps.RequestPush(popUp);
        this->RunFor(showSeconds);
        return Top().template Get<Screen>();
    }
    /// Refills already made today, as the back end records them and the client mirrors them.
    static void RefillEarlier(const std::string& type, int times) {
        // Passing on each answer keeps the client's count level with the back end's.
        for (int i = 0; i < times; ++i) {
            PlayerInformation::energyInfo->SetEnergyDailyPurchase(LocalBackend::ReplenishEnergy(type));
        }
    }
    /// A bundle of 1,000 coins for `gems` gems.
    void OpenCoins(int gems) {
        Item& coins = *Item::Get("resource_sc");
        CatalogItem record{.ItemId = "resource_sc", .ItemClass = "resource"};
        record.VirtualCurrencyPrices.Add("HC", static_cast<std::uint32_t>(gems));
        record.Bundle.emplace().BundledVirtualCurrencies.emplace().Add("SC", 1000u);
        coins.SetCatalogItem(record);
        const Template* popUp =
            &this->templates.emplace_back("coins", [this](Builder root) { BuildBuyCoinInfoPopUp(root, this->popUps); });
        this->popUps.RequestPush(popUp, BuyCoinInfoPopUpScreen::InfoParams{.item = &coins});
        this->RunFor(showSeconds);
    }
    // The pop-up pushed last is the last child. At least one must be open, since back() has no
    // valid result on an empty list.
    SceneObject& Top() const { return *this->popUpController->contentRoot->Children().back(); }
    std::string TextOf(const std::string& name) const { return this->Find(name).template Get<Text>().Content(); }
    CustomButton& ButtonOf(const std::string& name) const { return this->Find(name).template Get<CustomButton>(); }

    ScriptedServices& services;
};

using EnergyRefillTest = EnergyRefillFixture<RevealsTest>;

// Two spent ads put the row on its third tier. The reward callback is called directly, as if an ad
// had just been watched: 10 + 15 makes 25 energy, and the count falls from 1/3 to 0/3.
TEST_F(EnergyRefillTest, TheAdRowWalksThroughItsTiersAndKeepsTheLastOnceTheyAreUsedUp) {
    RefillEarlier(Screen::adPurchase, 2);
    Screen& screen = Open();
    EXPECT_EQ(TextOf("ad_row/below/slot/qty"), "15") << "The third tier's energy";
    EXPECT_EQ(TextOf("ad_row/below/count/left"), "<color=green>1/3</color>");
    EXPECT_TRUE(Showing("ad_row/below/buttons/watch"));
    EXPECT_FALSE(Showing("ad_row/below/buttons/watch_spent"));

    screen.OnRewardedVideoAdRewarded();
    EXPECT_EQ(Energy(), startingEnergy + 15);
    EXPECT_EQ(Screen::RefillsMadeToday(Screen::adPurchase), 3);
    EXPECT_EQ(TextOf("ad_row/below/count/left"), "<color=red>0/3</color>");
    EXPECT_FALSE(Showing("ad_row/below/buttons/watch"));
    EXPECT_TRUE(Showing("ad_row/below/buttons/watch_spent"));
    EXPECT_EQ(TextOf("ad_row/below/slot/qty"), "15") << "Still the last tier";

    screen.OnRewardedVideoAdRewarded();
    EXPECT_EQ(Energy(), startingEnergy + 15) << "No refill is left today: the back end refuses, nothing is given";
    EXPECT_EQ(BackendBalance("HC"), 20) << "An ad costs nothing";
}

TEST_F(EnergyRefillTest, WithoutAnAdTheWatchButtonSaysSoAndGivesNothing) {
    Open();
    Tap("ad_row/below/buttons/watch");
    EXPECT_EQ(Energy(), startingEnergy);
    EXPECT_EQ(Screen::RefillsMadeToday(Screen::adPurchase), 0);
    EXPECT_THAT(toastsShown, testing::ElementsAre("sys_toast_ad_notavailable"));
}

// The purse goes from 20 to 15 to 5 as the tiers cost 5 and then 10.
TEST_F(EnergyRefillTest, GemsBuyEachTierOnceChargingBothSidesTheTiersPrice) {
    Open();
    EXPECT_EQ(ButtonOf("gem_row/below/buttons/buy").CurrentText(), "5<sprite=2>");
    Tap("gem_row/below/buttons/buy");
    EXPECT_EQ(Energy(), startingEnergy + 30);
    EXPECT_EQ(ClientBalance("HC"), 15);
    EXPECT_EQ(BackendBalance("HC"), 15);
    EXPECT_EQ(TextOf("gem_row/below/count/left"), "<color=green>2/3</color>");
    EXPECT_EQ(ButtonOf("gem_row/below/buttons/buy").CurrentText(), "10<sprite=2>");

    Tap("gem_row/below/buttons/buy");
    EXPECT_EQ(ClientBalance("HC"), 5);
    EXPECT_EQ(BackendBalance("HC"), 5);
    // The row now stands on the tier priced at 50 SC. With no gem price to show, the spent button
    // takes over and its text is empty.
    EXPECT_FALSE(Showing("gem_row/below/buttons/buy")) << "The third tier has no price in gems";
    EXPECT_TRUE(Showing("gem_row/below/buttons/buy_spent"));
    EXPECT_EQ(ButtonOf("gem_row/below/buttons/buy_spent").CurrentText(), "");
}

// The 17 gems leave both ledgers, so that client and back end still agree, on 3, before the tap.
TEST_F(EnergyRefillTest, AShortPurseIsRefusedAndChangesNothing) {
    PlayerInformation::currencyInfo.SubtractValue({.currencyCode = "HC", .amount = 17});
    LocalBackend::GrantVirtualCurrency("HC", -17);
    Open();
    EXPECT_TRUE(ButtonOf("gem_row/below/buttons/buy").denyClick) << "3 gems for a price of 5";
    EXPECT_EQ(ButtonOf("gem_row/below/buttons/buy").CurrentText(), "<color=red>5</color><sprite=2>");
    Tap("gem_row/below/buttons/buy");
    EXPECT_EQ(Energy(), startingEnergy);
    EXPECT_EQ(ClientBalance("HC"), 3);
    EXPECT_EQ(BackendBalance("HC"), 3);
    EXPECT_EQ(Screen::RefillsMadeToday(Screen::hcPurchase), 0);
}

// 195 + 30 is 225. Both buys come without a frame between them, before the pop-up has had time to
// close; a second purchase would cost 10 more and leave 5 gems instead of 15.
TEST_F(EnergyRefillTest, ARefillThatFillsTheEnergyClosesThePopUpAndASecondTapBuysNothing) {
    PlayerInformation::energyInfo->current = roomyMax - 5;
    Screen& screen = Open();
    screen.HardCurrencyBuy();
    screen.HardCurrencyBuy();
    EXPECT_EQ(Energy(), roomyMax + 25) << "Past the maximum, once";
    EXPECT_EQ(BackendBalance("HC"), 15);
    EXPECT_EQ(ClientBalance("HC"), 15);
    RunFrames(2);
    EXPECT_EQ(popUpController->Count(), 0);
}

TEST_F(EnergyRefillTest, AtFullEnergyItClosesOnlyItselfAndOnlyOnce) {
    Open();
    int pops = 0;
    // Counts requests to pop, not closed pop-ups, so a refill that asked again on a later frame
    // would show up as a third request.
    popUps.OnRequestPopPopUpScreen.Add(this, [&pops] { ++pops; });
    const Template* info = &templates.emplace_back("info", [this](Builder root) { BuildInfoPopUp(root, popUps); });
    popUps.RequestPush(info);
    RunFor(showSeconds);
    PlayerInformation::energyInfo->RechargeEnergy({.amount = roomyMax}, false, true);
    RunFrames(10);
    EXPECT_EQ(popUpController->Count(), 2) << "The pop-up above is not the refill's to close";
    EXPECT_EQ(pops, 0);

    popUps.RequestPop();
    RunFrames(10);
    EXPECT_EQ(popUpController->Count(), 0) << "On top again, the refill closes itself";
    EXPECT_EQ(pops, 2) << "The info's, then the refill's own, once";
}

TEST_F(EnergyRefillTest, ANewDayBringsBackTheFirstTiersAndTheFullCounts) {
    RefillEarlier(Screen::adPurchase, 3);
    Open();
    EXPECT_EQ(TextOf("ad_row/below/count/left"), "<color=red>0/3</color>");
    const std::string before = TextOf("reset/time");
    EXPECT_THAT(before, testing::HasSubstr("<sprite=22>"));

    // Goes two seconds past the end of the countdown, so the new day has surely begun. The pop-up
    // is not reopened: the frames that follow must bring the same screen back to its first tier.
    Clock::Advance(DateTimeTracker::instance->DailyCountdownTracker().TimeRemaining() + std::chrono::seconds(2));
    RunFrames(2);
    EXPECT_EQ(TextOf("ad_row/below/count/left"), "<color=green>3/3</color>");
    EXPECT_EQ(TextOf("ad_row/below/slot/qty"), "5");
    EXPECT_TRUE(Showing("ad_row/below/buttons/watch"));
    EXPECT_NE(TextOf("reset/time"), before) << "The timer runs to the next midnight";
}

// With 20 gems held, 15 is affordable and 40 is not. Each round ends by popping its pop-up, so
// that the next round reads its own.
TEST_F(EnergyRefillTest, TheCoinBundleShowsItsCoinsAndAPriceThePurseMayRefuse) {
    for (const auto& [gems, refused] : {std::pair{15, false}, std::pair{40, true}}) {
        OpenCoins(gems);
        EXPECT_EQ(TextOf("panel/body/name"), "Coins");
        EXPECT_EQ(TextOf("panel/body/slot/qty"), "1000");
        EXPECT_EQ(ButtonOf("panel/body/buttons/buy").CurrentText(), std::to_string(gems) + "<sprite=2>");
        EXPECT_EQ(ButtonOf("panel/body/buttons/buy").denyClick, refused) << "20 gems held";
        Tap("panel/body/buttons/buy");
        EXPECT_EQ(ClientBalance("HC"), 20) << "Buying does nothing yet";
        popUps.RequestPop();
        RunFrames(2);
    }
}

class EnergyRefillPictureTest : public EnergyRefillFixture<RevealsPictureTest> {};

// One spent ad puts the row on its second tier, 10 energy with two refills left, and a price of 40
// against 20 gems shows the coin pop-up with its refusing button.
TEST_P(EnergyRefillPictureTest, TheRefillAndCoinPopUps) {
    RefillEarlier(Screen::adPurchase, 1);
    Open();
    RunFor(1);
    Picture("pop_up_energy_refill");
    popUps.RequestPop();
    RunFrames(2);
    OpenCoins(40);
    RunFor(1);
    Picture("pop_up_coin_info");
}

INSTANTIATE_TEST_SUITE_P(Aspects, EnergyRefillPictureTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
