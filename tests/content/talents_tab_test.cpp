/*
 * Exercises the talents page from a tap on a slot to the hero's stats: prices, checkpoint rewards,
 * tier changes, refusals, the red dot and scrolling. TalentsFixture takes its base as a template
 * parameter, so the behaviour tests and the picture tests share one setup. Its constructor passes
 * pop-up requests from the game's shared channels to the fixture's own and records toasts and
 * talent events; Open then builds the hero's stats and the page. Most tests set coins or progress,
 * open the page, buy by tapping or through the TalentSystem, and compare the client, the back end
 * and the texts on screen.
 */
#include "content/main_menu/talents_tab.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "backend/local_backend.h"
#include "combat/player/player_stat_manager.h"
#include "content/reveals_fixture.h"
#include "content/shared_assets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "foundation/localization/text_mapping.h"
#include "meta/talents/talent_gain_pop_up_screen.h"
#include "meta/talents/talent_level_up_pop_up_screen.h"
#include "meta/talents/talent_system.h"
#include "profile/player_information.h"
#include "profile/talent_events.h"
#include "stats/stat_types.h"
#include "ui/alerts/alert_bubble.h"
#include "ui/alerts/alert_bubble_manager.h"
#include "ui/popups/item_granted_summary_pop_up_screeen.h"
#include "ui/popups/pop_up_controller.h"

namespace rm {
namespace {

const std::string tabScene = "Talents";
/// The shipped tree: ten levels a stat, so thirty a tier; the first tier's level costs 60 coins, the second's 115.
constexpr int levelsPerTier = 30;
constexpr int firstTierPrice = 60;
constexpr int secondTierPrice = 115;
/// The pop-ups' intros and guide delays, with room to spare.
constexpr double settleSeconds = 2;

/// The talents page over the menu's layers, with the hero's stats that the menu weighs, for a player whose coins
/// and talent progress each test sets first.
template <class Layers>
class TalentsFixture : public Layers {
protected:
    TalentsFixture() {
        TextMapping::LoadGameMappings();
        // The page asks for its pop-ups and toasts on the game's own channels; the layers here serve them.
        SharedAssets& assets = Assets();
        assets.popUps.OnRequestPushPopUpScreen.Add(this, [this](const Template* popUp, const std::any& parameter) {
            this->popUps.RequestPush(popUp, parameter);
        });
        assets.popUps.OnRequestPopPopUpScreen.Add(this, [this] { this->popUps.RequestPop(); });
        // Toasts are only recorded by key, in the order they come, so a test can tell which
        // refusal was given.
        assets.toasts.OnRequestPushToast.Add(
            this, [this](const std::string& key, const std::any&) { this->toastsShown.push_back(key); });
        TalentEvents::OnLevelUp.Add(this, [this](const std::string& stat, int amount) {
            // The number is what the stat gains, not how many levels were bought: the first attack
            // level is recorded as "attack +2".
            levelUps.push_back(stat + " +" + std::to_string(amount));
        });
        TalentEvents::OnGainTalent.Add(this,
                                       [this](const Ref<TalentData>& talent) { talents.push_back(talent->name); });
        // Keeps only the attack part of the tier's bonus, which is enough to tell that the tier
        // rose and by which bonus.
        TalentEvents::OnTierUp.Add(this, [this](const auto& bonus) { tierUps.push_back(bonus.attack); });
    }
    ~TalentsFixture() override {
        Scenes::Unload(tabScene);
        this->RunFrames(2);
        // Progress is static and would carry over into the next test. It is reset only after the
        // page has been unloaded.
        PlayerInformation::playerTalentProgression = {};
    }

    void Open() {
        this->LoadScene(
            [this](SceneBuilder& scene) {
                auto& stats = scene.Root("hero_stats").Add<PlayerStatManager>();
                // The same shared container that Hero reads, which is how a test sees a purchase
                // reach the hero.
                stats.statContainer = &Assets().heroStats;
                stats.talentConfig = &Assets().talentTree;
                stats.statTypeAttack = StatTypes::Get("attack");
                stats.statTypeHealth = StatTypes::Get("health");
                stats.statTypeDefense = StatTypes::Get("defense");
                const Builder page = scene.Root("talents_canvas").Size({1, 1});
                page.Add<Canvas>();
                page.Add<CanvasGroup>();
                page.Box("backdrop").Size({1080, 2520}).Add<Image>().sprite = &Sprite::Get("menu/talents_backdrop");
                BuildTalentsTab(page.Box("tab_talents_page").Stretch());
                system = page.Object().FindInChildren<TalentSystem>().Get();
                this->roots.push_back(page.Object());
            },
            tabScene);
    }
    static void GiveCoins(int amount) {
        // Coins are kept twice: the back end charges its own balance, and the client has a copy.
        // Both must be raised, or a purchase the client thinks affordable would be refused.
        LocalBackend::GrantVirtualCurrency("SC", amount);
        PlayerInformation::currencyInfo.AddValue({.currencyCode = "SC", .amount = amount});
    }
    /// Buys the stats in turn, as a player filling a tier evenly would.
    void Buy(int levels) {
        const char* stats[] = {TalentSystem::STAT_ATTACK, TalentSystem::STAT_HEALTH, TalentSystem::STAT_DEFENSE};
        // The counter outlives the call, so the next Buy goes on where this one stopped. Buy(10)
        // gives attack 4 levels and health and defense 3 each, and the next call starts with
        // health. It advances even when a purchase is refused.
        for (int i = 0; i < levels; ++i) system->PurchaseLevel(stats[bought++ % 3]);
    }
    /// Closes whatever pop-ups the purchases opened, once each may be dismissed.
    void DismissPopUps() {
        // Works from the top down, the last child being the topmost pop-up. The wait before each
        // tap is needed because a tap during the intro is ignored.
        while (this->popUpController->Count() > 0) {
            this->RunFor(settleSeconds);
            this->popUpController->contentRoot->Children().back()->template Get<PopUpScreen>().OnTouchBackground();
            this->RunFor(1);
        }
    }
    // Gives the raw content with its tags, so expected texts must include the colour and sprite
    // markup.
    std::string Shown(const std::string& name) const { return this->Find(name).template Get<Text>().Content(); }
    static float Hero(const char* stat) {
        return Assets().heroStats.GetStatByType(StatTypes::Get(stat)).CurrentValue();
    }
    template <class Screen>
    Screen* TopPopUp() const {
        // With no pop-up open there is no last child to take. Null also comes back when the
        // topmost pop-up holds no such screen, so tests check the result before using it.
        if (this->popUpController->Count() == 0) return nullptr;
        return this->popUpController->contentRoot->Children().back()->template Find<Screen>().Get();
    }

    // Null until Open has built the page, so Buy and direct purchases need Open first.
    TalentSystem* system = nullptr;
    std::vector<std::string> levelUps;
    std::vector<std::string> talents;
    std::vector<int> tierUps;
    int bought = 0;
};

using TalentsTabTest = TalentsFixture<RevealsTest>;

TEST_F(TalentsTabTest, ATapBuysOneLevelChargedOnceAndTheHeroGetsIt) {
    Open();
    const int coins = ClientBalance("SC");
    const float attack = Hero("attack");
    EXPECT_EQ(Shown("slot_attack/level"), "Level 0");
    EXPECT_EQ(Shown("slot_attack/buy/price"), "<color=white>60</color><sprite=1>");

    Tap("slot_attack/buy");
    // Client and back end are compared separately, since a charge on just one side, or a double
    // one, would show only there.
    EXPECT_EQ(ClientBalance("SC"), coins - firstTierPrice);
    EXPECT_EQ(BackendBalance("SC"), coins - firstTierPrice);
    EXPECT_THAT(levelUps, testing::ElementsAre("attack +2"));
    EXPECT_EQ(Hero("attack"), attack + 2);
    EXPECT_EQ(PlayerInformation::playerTalentProgression.level, 1);
    EXPECT_EQ(Shown("slot_attack/level"), "Level 1");
    EXPECT_EQ(Shown("slot_attack/add"), "+2");
    EXPECT_EQ(Shown("current_level/text"), "1");
}

TEST_F(TalentsTabTest, ACheckpointPaysItsRewardAndItsTalentOnceEach) {
    // Adds 30 * 60 = 1800 coins, the price of the whole first tier, so no purchase here fails for
    // lack of money.
    GiveCoins(levelsPerTier * firstTierPrice);
    Open();
    const int gems = BackendBalance("HC");
    Buy(10);
    EXPECT_EQ(BackendBalance("HC"), gems + 10) << "the first tier's checkpoint pays 10 gems";
    ASSERT_NE(TopPopUp<ItemGrantedSummaryPopUpScreeen>(), nullptr);
    DismissPopUps();
    // The back end has the gems as soon as the tenth level is bought; the client is compared only
    // after the summary has closed.
    EXPECT_EQ(ClientBalance("HC"), BackendBalance("HC")) << "the summary credits what it showed";
    EXPECT_TRUE(Find("tier_0/reward/slot/check").IsActiveSelf());

    // Levels 11 to 20, which end on the checkpoint that gives a talent.
    Buy(10);
    EXPECT_THAT(talents, testing::ElementsAre("tal_keen_eye"));
    auto* gain = TopPopUp<TalentGainPopUpScreen>();
    ASSERT_NE(gain, nullptr);
    // Tapped at once, with no time for the intro, so the pop-up must still be there afterwards.
    gain->OnTouchBackground();
    RunFrames();
    EXPECT_EQ(popUpController->Count(), 1) << "a tap before the guide text shows is ignored";
    DismissPopUps();
    // Five levels past the second checkpoint, to level 25, reach no new one, so neither the talent
    // nor the gems may come again.
    Buy(5);
    EXPECT_EQ(talents.size(), 1u);
    EXPECT_EQ(BackendBalance("HC"), gems + 10) << "a checkpoint pays once";
}

TEST_F(TalentsTabTest, TheThirtiethLevelFinishesTheTierAndOpensTheNextAtItsOwnPrice) {
    GiveCoins(levelsPerTier * firstTierPrice);
    Open();
    Buy(levelsPerTier - 1);
    DismissPopUps();
    // Buying in turn, 29 levels leave attack and health at 10 and defense at 9, so the thirtieth
    // goes to defense. Attack can then change only through the tier's bonus, which makes the +5
    // below exact.
    const float attack = Hero("attack");
    Buy(1);
    EXPECT_EQ(PlayerInformation::playerTalentProgression.currentTier, 1);
    EXPECT_THAT(tierUps, testing::ElementsAre(5)) << "the first tier's bonus";
    EXPECT_EQ(Hero("attack"), attack + 5);
    auto* tierUp = TopPopUp<TalentLevelUpPopUpScreen>();
    ASSERT_NE(tierUp, nullptr);
    tierUp->OnTouchBackground();
    RunFrames();
    // The same screen must still be on top: neither closed nor replaced by another.
    EXPECT_EQ(TopPopUp<TalentLevelUpPopUpScreen>(), tierUp) << "a tap before the guide text shows is ignored";
    RunFor(settleSeconds);
    // The cast drops any fraction, to match the whole numbers in the row.
    EXPECT_EQ(Shown("row_attack/after"), std::to_string(static_cast<int>(attack + 5)));
    EXPECT_EQ(Shown("row_attack/before"), std::to_string(static_cast<int>(attack)));
    EXPECT_EQ(Shown("row_attack/added"), "+5");
    EXPECT_EQ(Shown("slot_defense/level"), "MAX") << "until the pop-up closes, the finished tier shows";

    DismissPopUps();
    // The page turns to the next tier only once the pop-up is gone, so it gets time to do so
    // before the slots are read again.
    RunFor(settleSeconds);
    EXPECT_EQ(Shown("slot_defense/level"), "Level 0");
    EXPECT_EQ(Shown("slot_attack/buy/price"), "<color=white>" + std::to_string(secondTierPrice) + "</color><sprite=1>");
    EXPECT_EQ(Shown("tier/text"), "Rambler 2");
}

TEST_F(TalentsTabTest, APriceThatListsGemsFirstStillTakesItsCoinsFromTheClient) {
    auto& price = Assets().talentTree.tiers.front().stats.cost.virtualCurrencies;
    // A copy, not a reference: the price belongs to a shared asset and has to be put back for
    // later tests.
    const auto shipped = price;
    // With gems in front, code that charged the client for the first entry of the price would miss
    // the coins.
    price.insert(price.begin(), {.key = "HC", .value = 1});
    // Lets the back end pay the extra gem, so that the purchase goes through.
    LocalBackend::GrantVirtualCurrency("HC", 1);
    Open();
    const int coins = ClientBalance("SC");
    system->PurchaseLevel(TalentSystem::STAT_ATTACK);
    // Restored before the checks, so the shared price is whole again whatever they find.
    price = shipped;
    EXPECT_EQ(ClientBalance("SC"), coins - firstTierPrice);
    EXPECT_EQ(ClientBalance("SC"), BackendBalance("SC"));
}

TEST_F(TalentsTabTest, ARefusedSlotSaysWhyAndChargesNothing) {
    // Attack has the 10 levels a tier allows for one stat and the others none, so the total set
    // below is 10 as well.
    PlayerInformation::playerTalentProgression.statLevels = {{"attack", 10}, {"health", 0}, {"defense", 0}};
    PlayerInformation::playerTalentProgression.level = 10;
    Open();
    const int coins = BackendBalance("SC");
    EXPECT_EQ(Shown("slot_attack/level"), "MAX");
    Tap("slot_attack/buy");
    // 400 coins buy six levels of 60.
    for (int i = 0; i < 7; ++i) Tap("slot_health/buy");
    // The first toast comes from the full attack slot. Six health levels then cost 360 of the 400
    // coins, and the seventh tap, with 40 left, brings the second.
    EXPECT_THAT(toastsShown, testing::ElementsAre("sys_toast_maxtalent", "sys_toast_nosoftcurrency"));
    EXPECT_EQ(BackendBalance("SC"), coins - 6 * firstTierPrice);
    EXPECT_EQ(ClientBalance("SC"), BackendBalance("SC"));
}

TEST_F(TalentsTabTest, WhenTheBackEndCannotChargeNothingChanges) {
    Open();
    // The client believes in coins the back end never granted.
    PlayerInformation::currencyInfo.AddValue({.currencyCode = "SC", .amount = 10000});
    // Granting the negative of the balance brings the back end to exactly zero, while the client
    // still counts more than 10000.
    LocalBackend::GrantVirtualCurrency("SC", -BackendBalance("SC"));
    const int client = ClientBalance("SC");
    // The client's own balance would allow this, so the refusal has to come from the back end, and
    // it must arrive before any level, stat or coin changes on the client.
    system->PurchaseLevel(TalentSystem::STAT_HEALTH);
    EXPECT_EQ(PlayerInformation::playerTalentProgression.level, 0);
    EXPECT_EQ(ClientBalance("SC"), client);
    EXPECT_TRUE(levelUps.empty());
    EXPECT_THAT(toastsShown, testing::ElementsAre("sys_toast_nosoftcurrency"));
}

TEST_F(TalentsTabTest, TheLastTierSellsNothingAndKeepsTheDotOff) {
    const int last = static_cast<int>(Assets().talentTree.tiers.size()) - 1;
    // Every earlier tier counts as finished, at 30 levels each, and the player stands at the start
    // of the last one.
    PlayerInformation::playerTalentProgression = {.level = last * levelsPerTier, .currentTier = last, .statLevels = {}};
    // Plenty of coins, so a refusal or an unlit dot cannot be put down to lack of money.
    GiveCoins(10000);
    Open();
    const int coins = BackendBalance("SC");
    for (const char* slot : {"slot_attack", "slot_health", "slot_defense"}) {
        EXPECT_EQ(Shown(std::string(slot) + "/level"), "MAX") << slot;
        EXPECT_FALSE(Find(std::string(slot) + "/add").IsActiveSelf()) << slot;
    }
    Tap("slot_health/buy");
    // Bypasses the slot, so the system itself must refuse, not just its button.
    system->PurchaseLevel(TalentSystem::STAT_ATTACK);
    EXPECT_THAT(toastsShown, testing::ElementsAre("sys_toast_maxtalent", "sys_toast_maxtalent"));
    EXPECT_EQ(BackendBalance("SC"), coins);
    EXPECT_FALSE(AlertBubbleManager::RegisterPath("Talent")->IsAlerting());
    EXPECT_FALSE(Find("current_level").IsActiveSelf());
}

TEST_F(TalentsTabTest, TheRedDotLightsWhileALevelIsAffordable) {
    Open();
    // Fetched once and read again after each change, so the same alert node has to follow the
    // balance.
    const auto dot = AlertBubbleManager::RegisterPath("Talent");
    EXPECT_TRUE(dot->IsAlerting()) << "400 coins buy a level of 60";
    Buy(6);
    EXPECT_FALSE(dot->IsAlerting()) << "40 coins are left";
    // 40 + 60 = 100 coins cover a level again. The dot must light from the coins alone, without a
    // purchase or reopening the page.
    GiveCoins(firstTierPrice);
    EXPECT_TRUE(dot->IsAlerting());
}

TEST_F(TalentsTabTest, APurchaseAfterScrollingAwayBringsTheCurrentTierBack) {
    Open();
    ScrollView& tree = Find("tree").Get<ScrollView>();
    // Where Open leaves the tree, taken as the current tier's place.
    const float current = tree.VerticalNormalizedPosition();
    tree.SetVerticalNormalizedPosition(1);
    RunFrames();
    // Were both places the same, the last check would pass without any scrolling, so the test
    // stops here.
    ASSERT_NE(tree.VerticalNormalizedPosition(), current) << "the top of the tree is another place";
    Tap("slot_health/buy");
    EXPECT_FLOAT_EQ(tree.VerticalNormalizedPosition(), current);
}

using TalentsTabPicture = TalentsFixture<RevealsPictureTest>;

TEST_P(TalentsTabPicture, ThePageAndItsPopUps) {
    GiveCoins(levelsPerTier * firstTierPrice);
    Open();
    // Stops between the checkpoints at levels 10 and 20, so the picture shows a tier partly
    // filled, with the first reward collected.
    Buy(14);
    DismissPopUps();
    RunFor(1);
    Picture("talents_tab");
    // 14 + 6 = 20, the level that opens the talent pop-up.
    Buy(6);
    RunFor(settleSeconds);
    Picture("talents_gain");
    DismissPopUps();
    // The last 10 of the 30 levels, which finish the tier and open its pop-up.
    Buy(levelsPerTier - 20);
    RunFor(settleSeconds);
    Picture("talents_tier_up");
    DismissPopUps();
    RunFor(settleSeconds);
    Picture("talents_next_tier");
}

INSTANTIATE_TEST_SUITE_P(Shapes, TalentsTabPicture, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
