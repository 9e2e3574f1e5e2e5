/*
 * Plays the shop page and the not-enough-coins pop-up against a local back end and scripted ads,
 * then compares what the client shows with what the back end holds. The fixture restocks the
 * shipped chests with small round rewards, so a balance can be traced to a single payout. A shop
 * test sets balances, keys and chest rules first, then opens the page, taps by path and reads
 * labels, counters and balances. Client and back end keep separate copies of gems, keys and
 * milestone counters, and several tests make them disagree on purpose to see a refused opening.
 * The chest items and the shared channels live outside the fixture, which is why it restocks at
 * its start and unhooks itself at its end.
 */
#include <gmock/gmock.h>

#include <string>

#include "backend/local_backend.h"
#include "backend/title_information.h"
#include "content/kit/kit.h"
#include "content/main_menu/shop_tab.h"
#include "content/reveals_fixture.h"
#include "content/shared_assets.h"
#include "engine/anim/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"
#include "engine/device/device.h"
#include "engine/device/scripted_ads.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "engine/time/clock.h"
#include "foundation/constants.h"
#include "foundation/localization/text_mapping.h"
#include "foundation/widgets/custom_button.h"
#include "items/item.h"
#include "meta/shop/not_enough_soft_currency_pop_up_screen.h"
#include "meta/shop/shop_chest.h"
#include "meta/shop/shop_chest_s_grade.h"
#include "meta/shop/shop_tab_screen.h"
#include "profile/player_information.h"
#include "services/ads/ad_manager.h"
#include "ui/alerts/alert_bubble_component.h"
#include "ui/chests/open_container_action_screen.h"
#include "ui/popups/please_wait_pop_up_screen.h"

namespace rm {
namespace {

using ServerResponseModel::ChestConfiguration;
using testing::ElementsAre;

// Prices are in gems, the "HC" currency; the free interval is in seconds, so 3600 is one hour.
constexpr int woodPrice = 60;
constexpr int goldPrice = 320;
constexpr int freeInterval = 3600;
/// The ad service has its first ads this long after it starts.
constexpr double adsLoaded = 21;
// The page is loaded under this name in OpenShop and unloaded by it in the fixture's destructor,
// so both must use the same one.
const std::string pageScene = "Shop page";

/// A normal opening of a few coins, so that the grant is plain to read.
Reward Coins(int amount) {
    // Equal bounds leave the roll no room: Coins(5) grants exactly 5, which is how a balance can
    // be checked to the coin.
    Reward reward;
    reward.guaranteed.virtualCurrencies.Add("SC", RewardRangeInt{amount, amount, 1});
    return reward;
}

/// A milestone's reward: gems, so that it shows apart from the coins of the normal rolls.
ChestConfiguration::Milestone Milestone(int required, int gems) {
    // The amounts differ from chest to chest (7 for wood, 3 and 40 for gold), so a gem balance
    // tells which milestones paid.
    Reward reward;
    reward.guaranteed.virtualCurrencies.Add("HC", RewardRangeInt{gems, gems, 1});
    return {required, reward};
}

/// Gives a shipped chest this test's rules and price, as the store does at start-up.
void Stock(const std::string& id, int price, ChestConfiguration config) {
    // The id must name a shipped chest: the result is dereferenced at once, and the cast to a
    // reference throws std::bad_cast if the definition is of another kind. The configuration is
    // replaced whole, so stocking a chest again drops its earlier milestones, key and free
    // interval.
    Item& item = *Item::Get(id);
    dynamic_cast<ItemDefinitionChest&>(*item.Definition()).chestConfiguration = std::move(config);
    // The cast is needed because braces refuse a narrowing int; a negative price would wrap to a
    // huge one.
    item.SetCatalogItem({.ItemId = id, .ItemClass = "chest", .VirtualCurrencyPrices = {{"HC", std::uint32_t(price)}}});
}

/// The shop's page on the menu's layers, for a player with no keys: the wooden chest with a key and a milestone at
/// 10, and a free hour when a test asks for it; the silver chest with nothing more; the gold chest with keys and its
/// two milestones. The game's channels reach the fixture's layers; ads are scripted.
template <class Layers>
class ShopFixture : public Layers {
protected:
    // The scripted ads are installed before the body runs, so they are in place when the ad
    // manager is created; the destructor puts the device's own back.
    ShopFixture() : ads(Device::Install<ScriptedAds>()) {
        TextMapping::LoadGameMappings();
        SharedAssets& assets = Assets();
        // The page speaks to the shared channels, and these handlers pass each request on to the
        // fixture's own layers. They are registered under this fixture's address, which is the key
        // the destructor removes them by. The written-out this-> is required, since names from a
        // base that is a template parameter are not found without it.
        assets.actions.OnRequestPushActionScreen.Add(this, [this](const Template* screen, const std::any& parameter) {
            this->actions.RequestPush(screen, parameter);
        });
        assets.popUps.OnRequestPushPopUpScreen.Add(this, [this](const Template* popUp, const std::any& parameter) {
            this->popUps.RequestPush(popUp, parameter);
        });
        assets.actions.OnRequestPopActionScreen.Add(this, [this] { this->actions.RequestPop(); });
        assets.popUps.OnRequestPopPopUpScreen.Add(this, [this] { this->popUps.RequestPop(); });
        // Toasts are recorded by key, not forwarded, so a test can compare the whole list in
        // order.
        assets.toasts.OnRequestPushToast.Add(
            this, [this](const std::string& key, const std::any&) { this->toastsShown.push_back(key); });
        // The dependencies are static and would carry over from one test to the next, so they are
        // cleared here and again in the destructor.
        AdManager::dependencies = {};
        adManager = SceneObject::Create("ads").Add<AdManager>();
        adManager->adSprite = &Sprite::Get("icons/ad");

        // Without an interval the wooden chest has no free opening. A test that wants one calls
        // StockWood again before OpenShop, so that the page is built from the final rules.
        StockWood(std::nullopt);
        Stock("chest_t2", 150, {.reward = Coins(9)});
        // Milestones are filed under the names the screen itself uses; the tests read the same
        // counters back as "t3_10" and "t3_50".
        ChestConfiguration gold{.keyItemId = "chest_key_t3", .reward = Coins(20)};
        gold.milestones.Add(ShopChestSGrade::excellentMilestone, Milestone(10, 3));
        gold.milestones.Add(ShopChestSGrade::sGradeMilestone, Milestone(50, 40));
        Stock("chest_t3", goldPrice, gold);
    }

    static void StockWood(std::optional<int> freeIntervalSeconds) {
        ChestConfiguration wood{
            .freeIntervalSeconds = freeIntervalSeconds, .keyItemId = "chest_key_t1", .reward = Coins(5)};
        wood.milestones.Add(ShopChest::excellentMilestone, Milestone(10, 7));
        Stock("chest_t1", woodPrice, wood);
    }

    // The order matters. The page and the ad manager go first, and two frames run while the
    // channels are still connected. The handlers are then removed, because they capture this
    // fixture and the shared channels would otherwise call into a destroyed object. The ads device
    // is restored last, and nothing here uses the ads reference after that.
    ~ShopFixture() override {
        Scenes::Unload(pageScene);
        Destroy(adManager->Object());
        this->RunFrames(2);
        SharedAssets& assets = Assets();
        assets.actions.OnRequestPushActionScreen.Remove(this);
        assets.actions.OnRequestPopActionScreen.Remove(this);
        assets.popUps.OnRequestPushPopUpScreen.Remove(this);
        assets.popUps.OnRequestPopPopUpScreen.Remove(this);
        assets.toasts.OnRequestPushToast.Remove(this);
        AdManager::dependencies = {};
        Device::Restore<Ads>();
    }

    // Builds the page inside a sideways scroller, as one tab among the menu's pages, and keeps the
    // screen it gets back. Helpers that go through that pointer, such as Wood and ScrollToTheEnd,
    // need this call first.
    void OpenShop() {
        this->LoadScene(
            [this](SceneBuilder& scene) {
                const Builder root = scene.Root("menu").Size({1, 1});
                root.Add<Canvas>();
                const Builder pages = root.Box("pages").Stretch();
                ScrollView& sideways = pages.Add<ScrollView>();
                const Builder page = pages.Box("tab_shop_page").Stretch();
                kit::Picture(page.Box("backdrop").Stretch(), "menu/shop_backdrop");
                screen = &BuildShopTab(page, sideways);
                this->roots.push_back(root.Object());
            },
            pageScene);
        this->RunFrames(3);
    }

    /// Sets both copies of a balance.
    static void SetGems(int gems) {
        // The button judges by the client's copy, while the opening is charged against the back
        // end's. An ordinary purchase needs them equal; a test that wants a refusal changes just
        // one.
        LocalBackend::PlayerCtx->UserVirtualCurrency()["HC"] = gems;
        PlayerInformation::currencyInfo.hardCurrency = gems;
    }

    /// Gives the player keys on both sides, as a reward would.
    static void GiveKeys(const std::string& key, int count) {
        // The client applies the very instances that the back end granted, so a later opening
        // finds the same keys on both sides.
        PlayerInformation::inventory->ApplyItemInstances(LocalBackend::GrantItems({{key, count}}));
    }

    // Counts the client's keys; a player without a stack of them has 0.
    static int Keys(const std::string& key) {
        const auto held = PlayerInformation::inventory->FindItemByID(Constants::CHEST_KEY_CLASS, key);
        return held ? held->Quantity() : 0;
    }

    // The client's count of openings since the milestone last paid: with a milestone at 10 it runs
    // from 0 to 9 and the tenth opening brings it back to 0.
    static int Progress(const std::string& chest, const std::string& milestone) {
        return PlayerInformation::chestsMilestonesProgress.GetMilestoneProgress(chest, milestone);
    }

    /// The counters the back end keeps, as the next launch would read them.
    static int StoredProgress(const std::string& chest, const std::string& milestone) {
        // Nothing stored reads as 0, so a 0 here does not tell a counter that was reset from one
        // that was never written.
        const auto stored =
            LocalBackend::GetUserReadOnlyDataParsedOrDefault<ServerResponseModel::ChestsMilestonesProgress>(
                Constants::URODK_CHESTS_MILESTONES_PROGRESS);
        return stored ? stored->GetMilestoneProgress(chest, milestone) : 0;
    }

    /// Leaves the chest-opening screen on top, crediting what it still held.
    void CloseOpening() {
        // The newest screen is the last child, so an opening must be on top when this is called:
        // an empty stack has no last child to take.
        this->actionController->contentRoot->Children().back()->template Get<OpenContainerActionScreen>().Close();
        this->RunFor(1);
    }

    // The position is normalised, with 1 at the top of the list and 0 at its end. The gold chest
    // is tapped after this scroll.
    void ScrollToTheEnd() {
        screen->customScrollRect->SetVerticalNormalizedPosition(0);
        this->RunFrames(2);
    }

    CustomButton& Button(const std::string& path) const { return this->Find(path).template Get<CustomButton>(); }
    std::string Label(const std::string& path) const { return Button(path).CurrentText(); }
    std::string Line(const std::string& path) const { return this->Find(path).template Get<Text>().Content(); }
    // The wooden chest is the first on the page; at() throws if the page made none.
    ShopChest& Wood() const { return *screen->shopChests.at(0); }

    /// The chest-opening screens on the stack.
    std::size_t OpeningScreens() const {
        // Counts just the children that hold an opening screen, so other screens on the stack do
        // not disturb it.
        std::size_t shown = 0;
        for (const auto& child : this->actionController->contentRoot->Children()) {
            if (child->template Find<OpenContainerActionScreen>()) ++shown;
        }
        return shown;
    }

    // Tests queue the endings of coming ads here, before the tap that plays one.
    ScriptedAds& ads;
    Ref<AdManager> adManager;
    // Null until OpenShop has built the page.
    ShopTabScreen* screen = nullptr;
};

using ShopTabTest = ShopFixture<RevealsTest>;

// 200 gems less the price of 60 leaves 140 on both sides. The milestone line counts down, from 10
// openings to 9, while the stored counter counts up from 0 to 1. The 405 coins are the 400 held
// before plus the chest's 5.
TEST_F(ShopTabTest, BuyingWithGemsChargesOnceCountsTheMilestoneAndOpensTheChest) {
    SetGems(200);
    OpenShop();
    EXPECT_EQ(Label("chest_t1/buy_solo"), "60<sprite=2>");
    EXPECT_EQ(Line("chest_t1/milestone"), "Openings to guaranteed rare gear: <color=#4fa8ff>10</color>");

    Tap("chest_t1/buy_solo");
    EXPECT_EQ(ClientBalance("HC"), 140);
    EXPECT_EQ(BackendBalance("HC"), 140);
    EXPECT_EQ(OpeningScreens(), 1u);
    EXPECT_EQ(Progress("chest_t1", "t3_10"), 1);
    EXPECT_EQ(StoredProgress("chest_t1", "t3_10"), 1) << "the back end keeps the counter for the next launch";
    EXPECT_EQ(Line("chest_t1/milestone"), "Openings to guaranteed rare gear: <color=#4fa8ff>9</color>");
    EXPECT_EQ(BackendBalance("SC"), 405) << "the chest's coins are the player's at once";
}

TEST_F(ShopTabTest, TheGemButtonRefusesOneGemShortAndSaysSo) {
    OpenShop();
    // The order of the pairs matters: 60 gems are accepted, then 59 refused, and the loop leaves
    // the player at 59 for the tap below.
    for (const auto& [gems, refused] : {std::pair{woodPrice, false}, std::pair{woodPrice - 1, true}}) {
        SetGems(gems);
        // SetGems writes only the balances, so the button must be told to judge them again.
        Wood().UpdatePrice();
        EXPECT_EQ(Button("chest_t1/buy_solo").denyClick, refused) << gems;
    }
    Tap("chest_t1/buy_solo");
    EXPECT_EQ(BackendBalance("HC"), woodPrice - 1);
    EXPECT_EQ(OpeningScreens(), 0u);
    EXPECT_EQ(Progress("chest_t1", "t3_10"), 0);
    EXPECT_THAT(toastsShown, ElementsAre("sys_toast_nohardcurrency"));
}

// One tap spends up to ten keys: 12 held leave 2. Ten openings from a counter of 0 reach the
// wooden chest's milestone exactly, so it pays its 7 gems and the counter returns to 0.
TEST_F(ShopTabTest, HeldKeysTakeTheGemsPlaceAndOpenTenAtMost) {
    SetGems(1000);
    GiveKeys("chest_key_t1", 12);
    OpenShop();
    EXPECT_EQ(Label("chest_t1/buy_solo"), "<sprite=34><color=#b6f758>12</color>/1") << "keys, though gems would do";
    EXPECT_TRUE(Wood().alertBubbleBuySoloKey->IsAlerting());

    Tap("chest_t1/buy_solo");
    EXPECT_EQ(Keys("chest_key_t1"), 2);
    EXPECT_EQ(BackendBalance("HC"), 1007) << "no gems spent; the tenth opening's milestone paid 7";
    EXPECT_EQ(Progress("chest_t1", "t3_10"), 0);
    EXPECT_EQ(Label("chest_t1/buy_solo"), "<sprite=34><color=#b6f758>2</color>/1");
}

TEST_F(ShopTabTest, ARefusedOpeningLeavesTheMilestoneToTheNextAccepted) {
    SetGems(500);
    // At 9 the next opening is the tenth, the one that pays, so a refusal that wrongly used up the
    // milestone would show.
    PlayerInformation::chestsMilestonesProgress.chestMilestones["chest_t1"]["t3_10"] = 9;
    OpenShop();
    // The client believes in gems that the back end no longer has.
    LocalBackend::PlayerCtx->UserVirtualCurrency()["HC"] = 10;
    Tap("chest_t1/buy_solo");
    EXPECT_EQ(OpeningScreens(), 0u);
    EXPECT_EQ(ClientBalance("HC"), 500) << "nothing is taken for a refused opening";
    EXPECT_EQ(Progress("chest_t1", "t3_10"), 9) << "nor is the milestone used up";

    // The back end is made to agree with the client again, and the same tap now succeeds: 500 - 60
    // + 7 = 447.
    LocalBackend::PlayerCtx->UserVirtualCurrency()["HC"] = 500;
    Tap("chest_t1/buy_solo");
    EXPECT_EQ(BackendBalance("HC"), 500 - woodPrice + 7) << "the milestone pays on the accepted opening";
    EXPECT_EQ(Progress("chest_t1", "t3_10"), 0);
}

TEST_F(ShopTabTest, ARefusedKeyOpeningIsReportedAndKeepsTheKeysAndTheCounters) {
    // Set on the client alone. The stored counter is therefore still 0 at the end, which shows
    // that the refused opening wrote nothing to the back end.
    PlayerInformation::chestsMilestonesProgress.chestMilestones["chest_t3"]["t3_50"] = 49;
    // Keys that the client shows and the back end never granted.
    PlayerInformation::inventory->AddNewItem(
        {.ItemId = "chest_key_t3", .ItemInstanceId = "stray", .ItemClass = "chest_key", .RemainingUses = 3}, false);
    OpenShop();
    ScrollToTheEnd();
    Tap("chest_t3/buy_x1");
    ExpectError("Error opening 'chest_t3' with Key");
    EXPECT_EQ(Keys("chest_key_t3"), 3);
    EXPECT_EQ(Progress("chest_t3", "t3_50"), 49);
    EXPECT_EQ(StoredProgress("chest_t3", "t3_50"), 0);
    EXPECT_EQ(OpeningScreens(), 0u);
}

TEST_F(ShopTabTest, TheFreeChestOpensForAnAdThenWaitsItsHour) {
    SetGems(0);
    StockWood(freeInterval);
    OpenShop();
    // The ad button needs a loaded ad, so the clock is run past the service's first load before
    // looking for it.
    RunFor(adsLoaded);
    EXPECT_TRUE(Showing("chest_t1/ad")) << "a chest never opened free is due";
    EXPECT_TRUE(Showing("chest_t1/buy"));
    EXPECT_FALSE(Showing("chest_t1/buy_solo"));
    EXPECT_FALSE(Showing("chest_t2/ad")) << "the silver chest has no free opening";

    // One ending is queued, for the first tap. A skipped ad gives a toast and leaves the free
    // opening due, so the second tap can still use it.
    ads.nextEndings = {ScriptedAds::Ending::Skipped};
    Tap("chest_t1/ad");
    RunFor(1);
    EXPECT_THAT(toastsShown, ElementsAre("sys_toast_ad_notavailable"));
    EXPECT_EQ(OpeningScreens(), 0u);
    EXPECT_TRUE(Showing("chest_t1/ad"));

    Tap("chest_t1/ad");
    RunFor(1);
    EXPECT_EQ(OpeningScreens(), 1u);
    // The player has no gems, so these 5 coins came from the free opening, which still counts
    // towards the milestone.
    EXPECT_EQ(BackendBalance("SC"), 405);
    EXPECT_EQ(Progress("chest_t1", "t3_10"), 1);
    EXPECT_FALSE(Showing("chest_t1/ad"));
    EXPECT_TRUE(Showing("chest_t1/buy_solo"));
    EXPECT_TRUE(Showing("chest_t1/free_in"));
    EXPECT_THAT(Line("chest_t1/free_in"), testing::StartsWith("Free again in "));
    EXPECT_TRUE(PlayerInformation::freeChestInfo.lastCollectedChests->Contains("chest_t1"));
}

// Ten at 320 cost all 3200 gems, so the 43 left are the two milestones' 3 and 40. The counters
// carry their surplus: 5 + 10 = 15 passes 10 and leaves 5, and 45 + 10 = 55 passes 50 and leaves
// 5. Two of the ten openings go to milestones, which leaves eight normal rolls.
TEST_F(ShopTabTest, TheGoldChestSellsTenAndPaysBothMilestonesOnce) {
    SetGems(goldPrice * 10);
    PlayerInformation::chestsMilestonesProgress.chestMilestones["chest_t3"]["t3_10"] = 5;
    PlayerInformation::chestsMilestonesProgress.chestMilestones["chest_t3"]["t3_50"] = 45;
    GiveKeys("chest_key_t3", 15);
    OpenShop();
    EXPECT_EQ(Label("chest_t3/buy_x1"), "<sprite=36><color=#b6f758>15</color>/1");
    EXPECT_EQ(Label("chest_t3/buy_x10"), "3200<sprite=2>") << "keys never apply to ten";

    ScrollToTheEnd();
    Tap("chest_t3/buy_x10");
    EXPECT_EQ(BackendBalance("HC"), 3 + 40);
    EXPECT_EQ(BackendBalance("SC"), 420) << "the guaranteed coins come once, for the eight normal rolls";
    EXPECT_EQ(Progress("chest_t3", "t3_10"), 5);
    EXPECT_EQ(Progress("chest_t3", "t3_50"), 5);
    EXPECT_TRUE(Button("chest_t3/buy_x10").denyClick);
    this->RunFor(1);  // Long enough for the common fall, not for the gold chest's heavier one.
    EXPECT_TRUE(this->actionController->contentRoot->Children().back()->Get<Animator>().IsInState("Fall"));

    // The opening screen is closed before the page beneath is tapped again.
    CloseOpening();
    Tap("chest_t3/buy_x1");
    // All 15 keys were still there after the purchase of ten, and this tap spends ten of them.
    EXPECT_EQ(Keys("chest_key_t3"), 5);
}

TEST_F(ShopTabTest, LeavingTheTabBringsTheListBackToItsTop) {
    OpenShop();
    // The list is first moved to its end; left at the top, it would meet the check below without
    // having been moved.
    screen->customScrollRect->SetVerticalNormalizedPosition(0);
    screen->OnEnteredTab(2);
    EXPECT_FLOAT_EQ(screen->customScrollRect->VerticalNormalizedPosition(), 1);
}

using ShopPictureTest = ShopFixture<RevealsPictureTest>;

/// Coins and five pieces of gear every time, and a draw of one more, of the higher tier now and then.
Reward GearTable() {
    Reward reward;
    reward.guaranteed.virtualCurrencies.Add("SC", RewardRangeInt{800, 1200, 100});
    // Equal bounds fix the count at five, while the tier set leaves each piece to be t2 or t3.
    RewardItemSet gear{.min = 5, .max = 5, .multiple = 1};
    gear.sets.Add("tier", OrderedSet<std::string>{});
    gear.sets["tier"].Add("t2");
    gear.sets["tier"].Add("t3");
    reward.guaranteed.itemSets.push_back(gear);
    // The weights add up to 100, so they read as percentages: t4 is the rarer draw, at 25 against
    // 75.
    for (const auto& [tier, weight] : {std::pair{"t3", 75}, std::pair{"t4", 25}}) {
        RewardContents entry{.weight = weight};
        RewardItemSet one{.min = 1, .max = 1, .multiple = 1};
        one.sets["tier"].Add(tier);
        entry.itemSets.push_back(one);
        reward.weighted.push_back(entry);
    }
    reward.maxRolls = 2;
    return reward;
}

TEST_P(ShopPictureTest, TheChestsTheirKeysAndWhatTheyHold) {
    // Replaces the coins that the fixture stocked, so that the drop table has gear of several
    // tiers to show. It must come before OpenShop, like the other settings here.
    ChestConfiguration gold{.keyItemId = "chest_key_t3", .reward = GearTable()};
    gold.milestones.Add(ShopChestSGrade::excellentMilestone, Milestone(10, 3));
    gold.milestones.Add(ShopChestSGrade::sGradeMilestone, Milestone(50, 40));
    Stock("chest_t3", goldPrice, gold);
    SetGems(200);
    StockWood(freeInterval);
    GiveKeys("chest_key_t3", 4);
    OpenShop();
    RunFor(adsLoaded);
    Picture("shop_tab");
    // Using up the free opening is what brings the page to its waiting state; the opening is
    // closed so that it does not cover the picture.
    Tap("chest_t1/ad");
    RunFor(1);
    CloseOpening();
    Picture("shop_tab_free_waiting");
    ScrollToTheEnd();
    Picture("shop_tab_scrolled");
    Tap("chest_t3/info");
    RunFor(1);
    Picture("shop_drop_table");
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopPictureTest, testing::Values(1920, 2520));

/// The title's rate: a gem for every hundred coins.
void HundredCoinsAGem() {
    // emplace starts from fresh conversion data, so nothing set by an earlier test remains beside
    // the rate.
    TitleInformation::conversionInfo.emplace().currency.softToHardExchangeRatio = 100;
}

class NotEnoughCoinsPictureTest : public RevealsPictureTest {
protected:
    NotEnoughCoinsPictureTest() {
        // The rate must be set before a pop-up is shown, as the price in gems is worked out from
        // it.
        HundredCoinsAGem();
        TextMapping::LoadGameMappings();
    }
};

// The price of 1450 is 450 above the coins held, which takes 5 gems at a hundred coins each; the
// player's 20 cover it.
TEST_P(NotEnoughCoinsPictureTest, TheGemsThatMakeUpTheCoins) {
    PlayerInformation::currencyInfo.softCurrency = 1000;
    PlayerInformation::currencyInfo.hardCurrency = 20;
    const Template popUp{"not enough coins", [](Builder root) { BuildNotEnoughSoftCurrencyPopUp(root); }};
    popUps.RequestPush(&popUp, NotEnoughSoftCurrencyPopUpScreen::InfoParams{.softCurrencyPrice = 1450});
    RunFor(1);
    Picture("not_enough_coins");
}

INSTANTIATE_TEST_SUITE_P(Screens, NotEnoughCoinsPictureTest, testing::Values(1920, 2520));

class NotEnoughCoinsTest : public RevealsTest {
protected:
    NotEnoughCoinsTest() {
        HundredCoinsAGem();
        TextMapping::LoadGameMappings();
    }

    // Opens the pop-up over the balances as they stand, so a test sets those first. The half
    // second lets it arrive before the newest child is taken as the screen.
    NotEnoughSoftCurrencyPopUpScreen& Show(int price) {
        popUps.RequestPush(&popUp, NotEnoughSoftCurrencyPopUpScreen::InfoParams{.softCurrencyPrice = price});
        RunFor(0.5);
        auto& screen = popUpController->contentRoot->Children().back()->Get<NotEnoughSoftCurrencyPopUpScreen>();
        // The fixture's own channel leads to popUpController, where the tests count what is on the
        // stack.
        screen.popUpChannelSO = &popUps;
        return screen;
    }

    // A member, because its address is handed over in Show and the pop-up is still open when Show
    // returns.
    Template popUp{"not enough coins", [](Builder root) { BuildNotEnoughSoftCurrencyPopUp(root); }};
};

TEST_F(NotEnoughCoinsTest, AsksForTheGemsThatCoverTheMissingCoins) {
    struct Case {
        int price, coins, gems, needed;
        bool refused;
    };
    // Missing coins are rounded up to whole gems: 50 missing still cost 1, and 200 cost 2. The
    // last two cases differ by one gem held, which is the edge between accepted and refused.
    for (const Case& test :
         {Case{1050, 1000, 5, 1, false}, Case{1000, 800, 2, 2, false}, Case{1000, 800, 1, 2, true}}) {
        PlayerInformation::currencyInfo.softCurrency = test.coins;
        PlayerInformation::currencyInfo.hardCurrency = test.gems;
        NotEnoughSoftCurrencyPopUpScreen& screen = Show(test.price);
        EXPECT_EQ(screen.HardCurrencyNeeded(), test.needed) << test.price;
        EXPECT_EQ(screen.SoftCurrencyNeeded(), test.price - test.coins);
        EXPECT_EQ(screen.button->denyClick, test.refused);
        EXPECT_EQ(screen.button->CurrentText(), std::to_string(test.needed) + "<sprite=2>");
        // Each pop-up is closed before the next case changes the balances and opens its own.
        popUps.RequestPop();
        RunFor(0.5);
    }
}

TEST_F(NotEnoughCoinsTest, ItsBuyOnlyWaitsAndItsButtonIsBoundToNothing) {
    PlayerInformation::currencyInfo.softCurrency = 0;
    // Set by the callback through a reference, so it is declared before the pop-up that holds the
    // callback.
    bool bought = false;
    popUps.RequestPush(&popUp, NotEnoughSoftCurrencyPopUpScreen::InfoParams{.softCurrencyPrice = 500,
                                                                            .OnBought = [&bought] { bought = true; }});
    RunFor(0.5);
    auto& screen = popUpController->contentRoot->Children().back()->Get<NotEnoughSoftCurrencyPopUpScreen>();
    screen.popUpChannelSO = &popUps;
    Tap("buy");
    EXPECT_EQ(popUpController->Count(), 1) << "a tap must not reach the wait that nothing would close";
    // Called directly, since the tap above does not lead here. The frames that follow let the
    // waiting pop-up reach the stack before it is counted.
    screen.Buy();
    RunFrames();
    EXPECT_EQ(popUpController->Count(), 2);
    EXPECT_TRUE(popUpController->contentRoot->Children().back()->Find<PleaseWaitPopUpScreen>());
    EXPECT_EQ(ClientBalance("SC"), 0) << "no coins are bought";
    EXPECT_FALSE(bought);
}

}  // namespace
}  // namespace rm
